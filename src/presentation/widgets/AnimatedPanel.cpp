/*
 * Activates the target before restarting its animator; hiding also disables the animator, so the
 * next show enables it afresh instead of replaying a state.
 */
#include "presentation/widgets/AnimatedPanel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void AnimatedPanel::Show() {
    SetTargetActive(true);
    RestartAnimator();
}

void AnimatedPanel::Hide() {
    SetTargetActive(false);
    WidgetAnimator->set_enabled(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatedPanel, AnimatedPanel)
