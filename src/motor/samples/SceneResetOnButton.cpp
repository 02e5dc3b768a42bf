/*
 * On the reset button's press, reloads by name the first of the currently loaded scenes; Single
 * mode unloads the others loaded beside it.
 */
#include "motor/samples/SceneResetOnButton.h"

#include "motor/samples/VirtualInputHub.h"

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void SceneResetOnButton::Update() {
    if (!VirtualInputHub::GetButtonDown(kResetButton)) return;
    engine::SceneManager::LoadScene(engine::SceneManager::GetSceneAt(0).name(), engine::LoadSceneMode::Single);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneResetOnButton, SceneResetOnButton)
