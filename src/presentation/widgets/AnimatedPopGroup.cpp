/*
 * Brings a widget with children into its start look, then activates it and restarts its animator.
 */
#include "presentation/widgets/AnimatedPopGroup.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

bool AnimatedPopGroup::IsPlaying() const {
    return AnimatorPlaying() ||
           std::any_of(Children.begin(), Children.end(), [](const auto& child) { return child->IsPlaying(); });
}

// Without children the group's own animator decides alone, since all_of is true for an empty list.
bool AnimatedPopGroup::IsFinished() const {
    return AnimatorFinished() &&
           std::all_of(Children.begin(), Children.end(), [](const auto& child) { return child->IsFinished(); });
}

void AnimatedPopGroup::Show() {
    Hide();
    FirstGraphic->set_color(FirstResetColor);
    SecondGraphic->set_color(SecondResetColor);
    SecondGraphic->transform()->set_localScale(SecondResetScale);
    ThirdGraphic->set_color(ThirdResetColor);
    SetTargetActive(true);
    RestartAnimator();
}

// Hides the children only; the group's own target and animator keep their state, which lets Show
// call this as its first step.
void AnimatedPopGroup::Hide() {
    for (const auto& child : Children) child->Hide();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatedPopGroup, AnimatedPopGroup)
