#include "motor/samples/utilities/SceneResetOnButton.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

void SceneResetOnButton::Update() {
    if (VirtualInputHub::GetButtonDown(kResetButton)) ReloadFirstScene();
}

void SceneResetOnButton::ReloadFirstScene() {
    // A copy: the name lives in the scene the load unloads.
    const std::string name = engine::SceneManager::GetSceneAt(0).name();
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Single);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneResetOnButton, SceneResetOnButton)
