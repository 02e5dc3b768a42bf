#pragma once

#include "character/modules/StateModule.h"
#include "motor/MoverCore.h"

#include "engine/core/Ref.h"

namespace orvane {

// Lets the animation's root motion move the character while the state runs.
class StateModule984 : public StateModule {
public:
    explicit StateModule984(engine::Ref<MoverCore> mover) : mover_(std::move(mover)) {}

    void OnEnter() override { mover_->SetUseRootMotion(true); }
    void OnExit() override { mover_->SetUseRootMotion(false); }

private:
    engine::Ref<MoverCore> mover_;
};

}  // namespace orvane
