#pragma once

#include "character/modules/StateModule.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Ref.h"

#include <utility>

namespace orvane {

// Locks the body's horizontal position while the state runs, when the character is grounded on
// entry; exit always unlocks.
class GroundLockModule : public StateModule {
public:
    explicit GroundLockModule(engine::Ref<RootMotionBridge> mover) : mover_(std::move(mover)) {}

    void OnEnter() override {
        if (mover_->IsGrounded()) mover_->LockHorizontalPosition();
    }
    void OnExit() override { mover_->UnlockHorizontalPosition(); }

private:
    engine::Ref<RootMotionBridge> mover_;
};

}  // namespace orvane
