/*
 * Runs the countdown: the tick that uses up the remaining time stays silent, and the next one
 * announces.
 */
#include "character/utilities/SelfAnnouncer.h"

#include "engine/core/Time.h"

namespace orvane {

void SelfAnnouncer::ReleaseTimer::Tick() {
    if (remaining_ > 0.0f) {
        remaining_ -= engine::Time::deltaTime();
        return;
    }
    remaining_ = 0.0f;
    owner_->Announce();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SelfAnnouncer, SelfAnnouncer)
