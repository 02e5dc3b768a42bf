/*
 * Places two transforms at one shared point ahead of a followed one on each run.
 */
#include "character/utilities/FollowPair.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/Exceptions.h"

namespace orvane {

void FollowPair::Run() {
    if (!Followed) {
        const auto timers = GlobalGameState::Timers();
        if (timers && Timer) timers->ReleaseTimer(*Timer);
        // Dropped even without a timer manager, so later runs with nothing to follow have no timer
        // to release.
        Timer.reset();
        return;
    }
    if (!Options) throw engine::NullReferenceException("FollowPair: no settings.");
    const engine::Vector3 at = Followed->position() + Followed->forward() * Options->Distance;
    First->set_position(at);
    Second->set_position(at);
}

}  // namespace orvane
