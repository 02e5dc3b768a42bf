#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <string>

namespace orvane {

// Ambient idle motion: after a random delay, replays an animator state from its start and a particle
// burst at a random offset, once the state has played through; then waits again. Starts at Start.
class RandomIdleBurst : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> Animator;
    // The animator state replayed on layer 0.
    std::string StateName;
    engine::Ref<engine::ParticleSystem> Particles;
    // The local position the burst is placed around.
    engine::Vector3 BasePosition = engine::Vector3::zero();
    // x and z bound the X offset, y and w the Z offset.
    engine::Vector4 OffsetRange = engine::Vector4(3.0f, 3.0f, -3.0f, -3.0f);
    // The delay in milliseconds, maximum excluded.
    int32_t MinimumDelay = 1;
    int32_t MaximumDelay = 1000;
    // A delay is running.
    bool Busy = false;

    // While active and enabled: replays the state (when there is an animator), moves the object to a
    // random offset around BasePosition and plays the particles with their children.
    void PlayOnce();
    // While active and enabled: Busy, then a random delay whose end runs OnTimer (tied to this
    // component's life).
    void Schedule();
    // Replays once the animator's state on layer 0 has played through (always without an animator),
    // then schedules again.
    void OnTimer();
    void ScheduleIfIdle() {
        if (!Busy) Schedule();
    }
    void Begin() { Schedule(); }

    static void DescribeFields(engine::Fields<RandomIdleBurst>& f) {
        using C = RandomIdleBurst;
        f("Animator", &C::Animator)("StateName", &C::StateName)("Particles", &C::Particles)(
            "BasePosition", &C::BasePosition)("OffsetRange", &C::OffsetRange)("MinimumDelay", &C::MinimumDelay)(
            "MaximumDelay", &C::MaximumDelay);
    }

protected:
    void Start() override { Begin(); }

private:
    bool CanRun() const;
};

}  // namespace orvane
