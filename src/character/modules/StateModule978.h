#pragma once

#include "character/modules/StateModule.h"
#include "motor/MoverCore.h"

#include "engine/core/Ref.h"

namespace orvane {

// Replaces the motor's braking with the character's stop values while the state runs and clears
// its move input on entry; on exit the braking it had is put back.
class StateModule978 : public StateModule {
public:
    // The stop values (the character's stop deceleration and stop friction).
    struct Tuning {
        float Deceleration = 0.0f;
        float Friction = 0.0f;
    };

    StateModule978(engine::Ref<MoverCore> mover, Tuning tuning) : mover_(std::move(mover)), tuning_(tuning) {}

    // Saves the deceleration as set (not the airborne reading scaled by the air control).
    void OnEnter() override {
        savedDeceleration_ = mover_->DecelerationSetting();
        savedFriction_ = mover_->GroundFriction();
        mover_->SetDeceleration(tuning_.Deceleration);
        mover_->SetGroundFriction(tuning_.Friction);
        mover_->SetMoveInput(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    void OnExit() override {
        mover_->SetDeceleration(savedDeceleration_);
        mover_->SetGroundFriction(savedFriction_);
    }

private:
    engine::Ref<MoverCore> mover_;
    Tuning tuning_;
    float savedDeceleration_ = 0.0f;
    float savedFriction_ = 0.0f;
};

}  // namespace orvane
