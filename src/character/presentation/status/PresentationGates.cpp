/*
 * Every gate reads the global state afresh and stores nothing, so the answers can change from one
 * frame to the next. An absent director, pause controller, HUD or player is tested before use and
 * leads to false.
 */
#include "character/presentation/status/PresentationGates.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"
#include "presentation/popups/PlayerAnchor.h"
#include "presentation/time/WorldPauseController.h"

namespace orvane {

bool PresentationGates::SceneSwitching() { return SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching(); }

bool PresentationGates::WorldRunning() {
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    return pause && pause->IsRunning();
}

// The HUD matters only while an event plays; without an event the answer is true even if there is
// no HUD.
bool PresentationGates::EventAllowsWorldEffects() {
    if (!EventPlayback::IsPlaying()) return true;
    const engine::Ref<IHudRoot> hud = IHudRoot::Current();
    return hud && hud->VisibleDuringEvents();
}

bool PresentationGates::PlayerHasBody() {
    const engine::Ref<PlayerController> player = PlayerAnchor::FindController();
    return player && player->ControlledBody;
}

}  // namespace orvane
