#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace orvane {

// Applies the animator's root motion to its object, only while layer 0 plays StateName.
class RootMotionMover : public engine::MonoBehaviour {
public:
    static constexpr const char* StateName = "RootMotion";

    void Awake() override;
    void OnAnimatorMove() override;

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace orvane
