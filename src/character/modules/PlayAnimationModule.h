#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"

#include <utility>

namespace orvane {

// Cross-fades the character to one animation (an index of CharacterAnimation::StateNames) with the
// default transition on every entry.
class PlayAnimationModule : public StateModule {
public:
    PlayAnimationModule(engine::Ref<CharacterAnimation> animation, int index)
        : animation_(std::move(animation)), index_(index) {}

    void OnEnter() override { animation_->CrossFade(index_, CharacterAnimation::DefaultTransitionRequest, 0.0f); }

private:
    engine::Ref<CharacterAnimation> animation_;
    int index_;
};

}  // namespace orvane
