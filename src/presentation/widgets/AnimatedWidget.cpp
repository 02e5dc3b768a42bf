/*
 * Holds the animator logic that the show/hide widgets share. A missing animator reads as not
 * playing, while restarting and the finished test expect one to be set.
 */
#include "presentation/widgets/AnimatedWidget.h"

#include "presentation/animation/AnimStateInfoExt.h"

#include "engine/core/GameObject.h"

namespace orvane {

bool AnimatedWidget::IsPlaying() const { return AnimatorPlaying(); }

bool AnimatedWidget::IsFinished() const { return AnimatorFinished(); }

// Enabling has no effect on an animator that is already enabled, so that case needs an explicit
// replay.
void AnimatedWidget::RestartAnimator() {
    if (WidgetAnimator->enabled()) {
        WidgetAnimator->Play(0, -1);
    } else {
        WidgetAnimator->set_enabled(true);
    }
}

bool AnimatedWidget::AnimatorFinished() const {
    if (!WidgetAnimator->enabled()) return true;
    return AnimStateInfoExt::IsFinished(WidgetAnimator->GetCurrentAnimatorStateInfo(0));
}

void AnimatedWidget::SetTargetActive(bool active) { Target->gameObject()->SetActive(active); }

}  // namespace orvane
