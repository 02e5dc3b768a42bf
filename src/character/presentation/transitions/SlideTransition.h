#pragma once

#include "boot/scenes/ITransitionEffect.h"
#include "boot/scenes/NamedComponent.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Graphic.h"

namespace orvane {

// A panel that slides left across its own width from StartX over Duration. The flipped form is
// turned by 180 degrees and disappears at the end (and on stop); the plain one stays.
class SlideTransitionBase : public NamedComponent, public ITransitionEffect {
public:
    engine::Ref<ui::Graphic> Graphic;
    float StartX = 0.0f;
    float Duration = 0.5f;

    bool IsPlaying() const override { return playing_; }
    void Play() override;
    void Stop() override;

protected:
    explicit SlideTransitionBase(bool flipped) : flipped_(flipped) {}

private:
    const bool flipped_;
    bool playing_ = false;
};

class SlideTransition : public SlideTransitionBase {
public:
    SlideTransition() : SlideTransitionBase(false) {}
    const std::string& Name() const override;

    static void DescribeFields(engine::Fields<SlideTransition>& f) {
        f("Graphic", &SlideTransition::Graphic)("StartX", &SlideTransition::StartX)("Duration", &SlideTransition::Duration);
    }
};

class FlippedSlideTransition : public SlideTransitionBase {
public:
    FlippedSlideTransition() : SlideTransitionBase(true) {}
    const std::string& Name() const override;

    static void DescribeFields(engine::Fields<FlippedSlideTransition>& f) {
        f("Graphic", &FlippedSlideTransition::Graphic)("StartX", &FlippedSlideTransition::StartX)(
            "Duration", &FlippedSlideTransition::Duration);
    }
};

}  // namespace orvane
