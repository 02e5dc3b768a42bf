#pragma once

#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;
class RootMotionBridge;

// Lets the animation turn the character about the vertical axis while the state runs: frees the
// body's yaw and switches the bridge's turning and the motor's root rotation on; on exit both go
// off again and the body's constraints are left as they are.
class RootRotationModule : public StateModule {
public:
    explicit RootRotationModule(engine::Ref<CharacterBase> owner) : owner_(std::move(owner)) {}

    void OnEnter() override;
    void OnExit() override;

private:
    // The owner's motor as its RootMotionBridge, looked up each time; a null access without one.
    RootMotionBridge& Bridge() const;

    engine::Ref<CharacterBase> owner_;
};

}  // namespace orvane
