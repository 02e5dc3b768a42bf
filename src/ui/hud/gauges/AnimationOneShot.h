#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Destroys its object once its animation state has played through (outside a transition).
class AnimationOneShot : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;

    static void DescribeFields(engine::Fields<AnimationOneShot>& f) { f("animator", &AnimationOneShot::animator); }

protected:
    void Start() override;
};

}  // namespace orvane
