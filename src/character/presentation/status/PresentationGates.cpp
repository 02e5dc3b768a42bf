#include "character/presentation/status/PresentationGates.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/popups/PlayerAnchor.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudRoot.h"

namespace orvane {

bool PresentationGates::SceneSwitching() { return SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching(); }

bool PresentationGates::WorldRunning() {
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    return pause && pause->IsRunning();
}

bool PresentationGates::EventAllowsWorldEffects() {
    if (!EventPlayback::IsPlaying()) return true;
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud && hud->sharedState && hud->sharedState->VisibleDuringEvents;
}

bool PresentationGates::PlayerHasBody() {
    const engine::Ref<PlayerController> player = PlayerAnchor::FindController();
    return player && player->ControlledBody;
}

}  // namespace orvane
