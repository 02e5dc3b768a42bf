/*
 * Arms and disarms stamina regeneration and gauge depletion. Start derives the slow mode from the
 * stamina stat, while StartWithMode takes it from the caller.
 */
#include "character/StateFlagTimer.h"

#include "character/StatusSetup.h"
#include "foundation/core/IRangeFlags.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void StateFlagTimer::Start(float factor) {
    // The flag is down while mode and factor change and goes up last; a missing stat throws and
    // leaves regeneration off.
    regenerating_.store(false);
    if (!OwnerStatus || !OwnerStatus->Stamina) throw engine::NullReferenceException("StateFlagTimer: no stamina stat.");
    // A stat that does not implement IRangeFlags counts as not depleted.
    const auto* flags = dynamic_cast<const IRangeFlags*>(OwnerStatus->Stamina.get());
    SlowMode = flags && flags->IsDepleted();
    RegenFactor = factor;
    regenerating_.store(true);
}

void StateFlagTimer::StartWithMode(bool mode, float factor) {
    RegenFactor = factor;
    SlowMode = mode;
    regenerating_.store(true);
}

void StateFlagTimer::Trigger() {
    // A repeated trigger leaves depletionTime_ as it is.
    if (depleting_.load()) return;
    depleting_.store(true);
    depletionTime_ = 0.0f;
}

void StateFlagTimer::StopDepletion() {
    depletionTime_ = 0.0f;
    depleting_.store(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::StateFlagTimer, StateFlagTimer)
