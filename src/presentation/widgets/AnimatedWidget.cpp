#include "presentation/widgets/AnimatedWidget.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"

namespace orvane {

bool AnimatedWidget::IsPlaying() const { return AnimatorPlaying(); }

bool AnimatedWidget::IsFinished() const { return AnimatorFinished(); }

void AnimatedWidget::RestartAnimator() {
    if (WidgetAnimator->enabled()) {
        WidgetAnimator->Play(0, -1);
    } else {
        WidgetAnimator->set_enabled(true);
    }
}

bool AnimatedWidget::AnimatorFinished() const {
    if (!WidgetAnimator->enabled()) return true;
    // Played through: normalized time 1 on (a looping state at every completed loop).
    return WidgetAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime() >= 1.0f;
}

void AnimatedWidget::SetTargetActive(bool active) { Target->gameObject()->SetActive(active); }

}  // namespace orvane
