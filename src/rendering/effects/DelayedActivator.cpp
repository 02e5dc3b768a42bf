/*
 * OnEnable hides the target and restarts the timer, and Update adds up frame times until the delay
 * is reached.
 */
#include "rendering/effects/DelayedActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void DelayedActivator::OnEnable() {
    if (target) target->SetActive(false);
    done = false;
    timer = 0.0f;
}

void DelayedActivator::Update() {
    timer += engine::Time::deltaTime();
    if (!done && timer >= delay) {
        // Set even without a target, so the switch is tried once per enable.
        done = true;
        if (target) target->SetActive(true);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DelayedActivator, DelayedActivator)
