/*
 * Event handlers that push fixed parameters to the listed animators, or the configured scale to
 * the engine clock.
 */
#include "foundation/character/AnimatorGroupControl.h"

#include "engine/core/Time.h"

namespace orvane {

void AnimatorGroupControl::FireTrigger() {
    for (const auto& animator : Animators)
        if (animator) animator->SetTrigger(TriggerName);
}

void AnimatorGroupControl::SetIntegerToOne() {
    for (const auto& animator : Animators)
        if (animator) animator->SetInteger(IntegerName, 1);
}

// The scale stays in force engine-wide until something sets it again; nothing here restores it.
void AnimatorGroupControl::ApplyTimeScale() { engine::Time::set_timeScale(TimeScale); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatorGroupControl, AnimatorGroupControl)
