/*
 * Detaches the active body on behalf of menus and of the game state's resets, which reach it
 * through a function registered at start-up.
 */
#include "ui/menu/widgets/CarryResetHelper.h"

#include "character/player/PlayerController.h"
#include "foundation/state/GameState.h"
#include "foundation/state/PlayerCarryRelease.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/popups/PlayerAnchor.h"

namespace orvane {

void CarryResetHelper::ReleasePlayerCarry() {
    const engine::Ref<PlayerController> player = PlayerAnchor::FindController();
    // Without a player, or with one that controls no body, there is nothing to release.
    if (!player || !player->CurrentBodyObject()) return;
    if (!CharacterStatusRegistry::HasInstance()) return;
    CharacterStatusRegistry::Instance()->DetachActiveBody(false);
}

void CarryResetHelper::ReleaseAndRestore() {
    // Released first, so the body is no longer attached when the snapshot is restored.
    ReleasePlayerCarry();
    GameState::RestoreFromRollback();
}

namespace {

// The game state's resets release the carry through this.
[[maybe_unused]] const bool releaseSet = [] {
    PlayerCarryRelease::Set(&CarryResetHelper::ReleasePlayerCarry);
    return true;
}();

}  // namespace

}  // namespace orvane
