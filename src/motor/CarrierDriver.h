#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvane {

class RigidMoverBody;

// The motor's post-physics loop: after every physics update it pushes the body out of static
// colliders and lets it ride its carrier, then hands the corrected pose to the rigid body. It never
// ends by itself; the motor stops it.
class CarrierDriver {
public:
    explicit CarrierDriver(engine::Ref<RigidMoverBody> motor) : motor_(std::move(motor)) {}

    // One step: the first yields the wait for the physics update; every later one corrects the pose
    // and yields the same wait again. False once the driver has ended.
    bool MoveNext();
    const engine::YieldInstruction& Current() const { return current_; }
    // Not supported: throws.
    [[noreturn]] void Reset();

    // 0 not started, 1 waiting for the next physics update, -1 inside a step.
    int32_t State() const { return state_; }

    // The engine coroutine that steps a driver until it ends.
    static engine::Coroutine Run(std::shared_ptr<CarrierDriver> driver);

private:
    void CorrectPose();

    int32_t state_ = 0;
    engine::YieldInstruction current_;
    engine::Ref<RigidMoverBody> motor_;
    // Made on the first step and yielded again on every later one.
    std::optional<engine::WaitForFixedUpdate> wait_;
};

}  // namespace orvane
