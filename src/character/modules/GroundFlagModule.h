#pragma once

#include "character/modules/StateModule.h"
#include "motor/MoverCore.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <utility>

namespace orvane {

// Presses the character onto the ground while the state runs: the motor's gravity becomes
// (0, -10000, 0); exit puts back the gravity enter found.
class GroundFlagModule : public StateModule {
public:
    static constexpr engine::Vector3 PressingGravity{0.0f, -10000.0f, 0.0f};

    explicit GroundFlagModule(engine::Ref<MoverCore> mover) : mover_(std::move(mover)) {}

    void OnEnter() override {
        RigidMoverBody& motor = *mover_->Motor();
        saved_ = motor.Gravity();
        motor.SetGravity(PressingGravity);
    }
    void OnExit() override { mover_->Motor()->SetGravity(saved_); }

private:
    engine::Ref<MoverCore> mover_;
    engine::Vector3 saved_;
};

}  // namespace orvane
