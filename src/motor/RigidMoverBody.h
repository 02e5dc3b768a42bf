#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

// The motor's physics body: freezes and releases the rigid body of its object.
class RigidMoverBody : public engine::MonoBehaviour {
public:
    // Frozen: stores both velocities and makes the body kinematic. Released: makes it dynamic again
    // and, with keepMomentum, gives the stored velocities back.
    void SetFrozen(bool frozen, bool keepMomentum);
    bool IsFrozen() const { return frozen_; }

private:
    engine::Ref<engine::Rigidbody> Body();

    engine::Ref<engine::Rigidbody> body_;
    engine::Vector3 storedVelocity_;
    engine::Vector3 storedAngularVelocity_;
    bool frozen_ = false;
};

}  // namespace orvane
