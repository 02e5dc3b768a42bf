#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tween/Tween.h"
#include "ui/RectTransform.h"

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Slides a rect down by its own height: it starts at the start height and eases to where it was
// on wake, minus its height.
class SlideDownPanel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::RectTransform> Target;
    float StartHeight = 200.0f;
    float Duration = 0.4f;
    engine::AnimationCurve Ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // Does not stop an earlier slide.
    void Play();
    // Stops the slide where it is and puts the target back where it was on wake.
    void Stop();

    static void DescribeFields(engine::Fields<SlideDownPanel>& f);
    static void RegisterMessages(engine::MessageTable<SlideDownPanel>& m);

protected:
    void Awake() override;

private:
    float height_ = 0.0f;
    engine::Vector2 home_;
    tween::TweenPtr slide_;
};

}  // namespace orvane
