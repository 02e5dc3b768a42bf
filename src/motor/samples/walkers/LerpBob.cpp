/*
 * A single coroutine raises the offset and lowers it again, while the camera code reads the
 * current value through Offset.
 */
#include "motor/samples/walkers/LerpBob.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace orvane {

engine::Coroutine LerpBob::DoBobCycle() {
    float t = 0.0f;
    // A duration of 0 or less skips both loops, so it is not divided by.
    while (t < Duration) {
        // With the defaults, t = 0.05 gives a quarter of the amount, 0.025.
        offset_ = engine::Mathf::Lerp(0.0f, Amount, t / Duration);
        t += engine::Time::deltaTime();
        co_yield engine::WaitForFixedUpdate{};
    }
    t = 0.0f;
    while (t < Duration) {
        offset_ = engine::Mathf::Lerp(Amount, 0.0f, t / Duration);
        t += engine::Time::deltaTime();
        co_yield engine::WaitForFixedUpdate{};
    }
    offset_ = 0.0f;
}

}  // namespace orvane
