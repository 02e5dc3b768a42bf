#pragma once

#include "states/kinda/specials/KindASpecialState.h"

#include "motor/RigidMoverBody.h"

#include "engine/math/Vector3.h"

namespace orvane {

// A special that steers the body toward a point instead of dashing: launched tells whether the first
// frame of the run is done (cleared on every entry); a launch replaces the body's velocity but its
// part along up with homingSpeed times the direction.
template <int Entry, bool Forwarding = true>
class SteeringSpecialState : public KindASpecialState<Entry, Forwarding> {
public:
    bool Launched() const { return launched; }
    float HomingSpeed() const { return homingSpeed; }

protected:
    void OnEnter() override {
        launched = false;
        this->EnterSpecial();
    }
    void Launch(const engine::Vector3& direction) {
        SpecialMoves::Body(this->Owner()).SetVerticalVelocity(direction * homingSpeed);
    }

    bool launched = false;
    const float homingSpeed = 6.0f;
};

}  // namespace orvane
