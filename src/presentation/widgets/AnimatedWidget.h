#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Base of the animated show/hide widgets that event steps drive without knowing the concrete one:
// a target (whose object is shown and hidden) and an animator.
class AnimatedWidget : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Component> Target;
    engine::Ref<engine::Animator> WidgetAnimator;

    virtual bool IsPlaying() const;
    virtual bool IsFinished() const;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // The base's fields, for the field lists of the concrete widgets.
    template <class T>
    static void DescribeWidgetFields(engine::Fields<T>& f) {
        f("Target", &AnimatedWidget::Target)("WidgetAnimator", &AnimatedWidget::WidgetAnimator);
    }

protected:
    // Replays the current state on every layer when the animator is enabled, else enables it (it
    // then starts in its default state).
    void RestartAnimator();
    // Disabled counts as finished; else the current state of layer 0 has played through.
    bool AnimatorFinished() const;
    bool AnimatorPlaying() const { return WidgetAnimator && WidgetAnimator->enabled() && !AnimatorFinished(); }
    void SetTargetActive(bool active);
};

}  // namespace orvane
