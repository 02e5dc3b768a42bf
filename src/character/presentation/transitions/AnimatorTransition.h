#pragma once

#include "boot/scenes/ITransitionEffect.h"
#include "boot/scenes/NamedComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

#include <string_view>

namespace orvane {

// A transition that plays one animator state on an overlay, with the transition sound; it plays
// until that state has run to its end. Stopping it clears the current quest's start and end
// signals and ends the watch; the state itself plays on.
class AnimatorTransition : public NamedComponent, public ITransitionEffect {
public:
    static constexpr std::string_view StateName = "Transition";

    engine::Ref<engine::Animator> Animator;

    static int32_t StateHash();

    const std::string& Name() const override;
    bool IsPlaying() const override { return playing_; }
    void Play() override;
    void Stop() override;

    static void DescribeFields(engine::Fields<AnimatorTransition>& f) { f("Animator", &AnimatorTransition::Animator); }

private:
    rx::Disposable subscription_;
    bool playing_ = false;
};

}  // namespace orvane
