/*
 * Starts the switch to the title scene when the button's message arrives, and tells a direct
 * caller of Go whether the director was there and free to take it.
 */
#include "boot/title/GoToSceneButton.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SceneRoot.h"
#include "boot/scenes/SwitchNameKeys.h"

#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

bool GoToSceneButton::Go() {
    const engine::Ref<SceneDirector> director = SceneDirector::Instance();
    // A second press during the switch would make the director throw.
    if (!director || director->IsBusy()) return false;
    director->SwitchScene({std::string(SceneName), SceneRoot::CreateParameter(),
                           SwitchNameKeys::ProgressTextView(),
                           SwitchNameKeys::CaptureFadeOut(),
                           SwitchNameKeys::CaptureFadeIn()});
    return true;
}

void GoToSceneButton::RegisterMessages(engine::MessageTable<GoToSceneButton>& m) {
    // The message is named Go but reaches OnPressed, the member function that calls the static Go
    // and drops its result.
    m.Add("Go", &GoToSceneButton::OnPressed);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::GoToSceneButton, GoToSceneButton)
