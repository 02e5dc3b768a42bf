/*
 * Logs and publishes its phase on entry, and raises no answer flag itself.
 */
#include "flow/minigame/ReelBetConfirmState.h"

#include "engine/core/Debug.h"

namespace orvane {

void ReelBetConfirmState::Enter() {
    engine::Debug::Log(EnterLog);
    Owner().SetMode(ReelGamePhase::BetConfirm);
}

}  // namespace orvane
