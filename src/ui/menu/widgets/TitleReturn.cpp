/*
 * Asks the scene director to switch to the title. The busy check comes before the other steps, so
 * a refused call leaves the button and the backlog as they were; true means the switch was
 * requested.
 */
#include "ui/menu/widgets/TitleReturn.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SceneRoot.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/ProgressTextLoadingView.h"
#include "boot/scenes/StaticDefault.h"
#include "event/player/Backlog.h"
#include "event/player/EventScriptPlayer.h"

#include "ui/Button.h"

#include <string>

namespace orvane {

bool TitleReturn::Run() {
    const engine::Ref<SceneDirector> director = SceneDirector::Instance();
    if (!director || director->IsBusy()) return false;
    if (const auto button = engine::Object::FindObjectOfType<ui::Button>()) button->set_interactable(false);
    // HasInstance is asked first because there may be no event player, and then there is no
    // backlog to clear.
    if (EventScriptPlayer::HasInstance()) EventScriptPlayer::Instance()->GetBacklog().Clear();
    director->SwitchScene({std::string(SceneName), SceneRoot::CreateParameter(),
                           StaticDefault<ProgressTextLoadingView>::Value(),
                           StaticDefault<CaptureFadeOutTransition>::Value(),
                           StaticDefault<CaptureFadeInTransition>::Value()});
    return true;
}

}  // namespace orvane
