#pragma once

#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "tween/Tweener.h"
#include "ui/Image.h"

namespace orvane {

// A message-window image that, when shown, slides sideways into one of its two resting positions
// from half its width further out and fades in from transparent.
class SlidingMessagePanel : public ui::Image {
public:
    engine::Vector3 LeftPosition;
    engine::Vector3 RightPosition;
    // Seconds of the slide and of the fade.
    float SlideDuration = 0.3f;

    // Restarts from the outer start position, killing a slide and fade still running; the fade.
    tween::TweenerPtr<float> Show(bool fromLeft);
    void SnapLeft();
    void SnapRight();

    static void DescribeFields(engine::Fields<SlidingMessagePanel>& f) {
        f.Base<ui::Image>()("LeftPosition", &SlidingMessagePanel::LeftPosition)(
            "RightPosition", &SlidingMessagePanel::RightPosition)("SlideDuration", &SlidingMessagePanel::SlideDuration);
    }

    // Stops a slide and fade where they stand.
    void OnDisable() override;

private:
    void KillTweens();
};

}  // namespace orvane
