#pragma once

#include "boot/scenes/ITransitionEffect.h"
#include "boot/scenes/NamedComponent.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Graphic.h"

namespace orvane {

// Out-transition: an overlay fades from transparent to opaque black in scaled time. The alpha is the
// elapsed share of the duration, not clamped on the last frame; a duration of 0 or less shows the
// overlay opaque on the first frame.
class FadeOverlayTransition : public NamedComponent, public ITransitionEffect {
public:
    engine::Ref<ui::Graphic> Graphic;
    float Duration = 1.0f;

    const std::string& Name() const override;
    bool IsPlaying() const override { return playing_; }
    void Play() override;
    void Stop() override;

    static void DescribeFields(engine::Fields<FadeOverlayTransition>& f) {
        f("Graphic", &FadeOverlayTransition::Graphic)("Duration", &FadeOverlayTransition::Duration);
    }

protected:
    void Update() override;

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace orvane
