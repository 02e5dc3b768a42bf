/*
 * Answers yes-or-no questions about the current game state by looking the shared objects up on
 * each call, so no result is cached here. A missing scene director, pause controller or player
 * simply gives false.
 */
#include "character/presentation/PresentationGates.h"

#include "boot/SceneDirector.h"
#include "character/PlayerController.h"
#include "event/EventScriptPlayer.h"
#include "foundation/core/GlobalGameState.h"
#include "presentation/PlayerAnchor.h"
#include "presentation/WorldPauseController.h"
#include "ui/hud/HudRoot.h"

namespace orvane {

bool PresentationGates::SceneSwitching() { return SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching(); }

bool PresentationGates::WorldRunning() {
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    return pause && pause->IsRunning();
}

bool PresentationGates::EventAllowsWorldEffects() {
    if (!EventScriptPlayer::IsPlaying()) return true;
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    // Reached only while an event plays: a missing HUD or shared state then blocks world effects,
    // while outside events the HUD is not consulted.
    return hud && hud->SharedState && hud->SharedState->VisibleDuringEvents;
}

bool PresentationGates::PlayerHasBody() {
    const engine::Ref<PlayerController> player = PlayerAnchor::FindController();
    return player && player->ControlledBody;
}

}  // namespace orvane
