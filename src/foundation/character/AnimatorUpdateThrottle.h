#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include "rx/Disposable.h"

#include <cstdint>

namespace orvane {

// Advances an animator by hand: about FramesPerSecond times a second (with a random phase, so many
// throttled animators do not all update in one frame) and at once whenever a layer changes state.
// Each update advances the animator by the time since the previous one.
class AnimatorUpdateThrottle : public engine::MonoBehaviour {
public:
    int32_t FramesPerSecond = 20;
    engine::Ref<engine::Animator> CachedAnimator;
    rx::Disposable Subscription;

    // The object's animator, looked up on first use.
    engine::Ref<engine::Animator> Animator();
    void Start() override;
    // (Re)builds the update stream. A rate of 0 or less runs only the state-change updates.
    void Setup();

    static void DescribeFields(engine::Fields<AnimatorUpdateThrottle>& f) {
        f("FramesPerSecond", &AnimatorUpdateThrottle::FramesPerSecond);
    }
};

}  // namespace orvane
