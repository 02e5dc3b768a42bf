/*
 * Steps a small state machine that Run wraps in an engine coroutine. The first MoveNext yields a
 * fixed-update wait, and each later one corrects the pose and yields that wait again.
 */
#include "motor/CarrierDriver.h"

#include "motor/RigidMoverBody.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"

namespace orvane {

bool CarrierDriver::MoveNext() {
    switch (state_) {
        case 0:
            state_ = -1;
            wait_.emplace();
            current_ = *wait_;
            state_ = 1;
            return true;
        case 1:
            // State stays -1 if CorrectPose throws, so a later MoveNext returns false.
            state_ = -1;
            CorrectPose();
            current_ = *wait_;
            state_ = 1;
            return true;
        default:
            return false;
    }
}

void CarrierDriver::Reset() { throw engine::NotSupportedException(); }

void CarrierDriver::CorrectPose() {
    RigidMoverBody& motor = *motor_;
    const engine::Transform* t = motor.transformPtr();
    engine::Vector3 position = t->position();
    engine::Quaternion rotation = t->rotation();
    if (motor.ResolveOverlaps()) motor.Depenetrate(position, rotation);
    // Riding comes after depenetration and works on the same local pose, which reaches the body
    // once, below.
    if (motor.GroundProbe()->HasGround() && motor.IsOnCarrier() && motor.FollowCarriers())
        motor.RideCarrier(position, rotation);
    engine::Rigidbody& body = *motor.Body();
    body.MovePosition(position);
    body.MoveRotation(rotation);
}

engine::Coroutine CarrierDriver::Run(std::shared_ptr<CarrierDriver> driver) {
    while (driver->MoveNext()) co_yield driver->Current();
}

}  // namespace orvane
