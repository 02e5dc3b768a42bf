/*
 * Resets the child graphics, collected once on waking with inactive ones included, to one colour
 * before the target is activated and its animation restarted.
 */
#include "presentation/widgets/AnimatedGraphicGroup.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void AnimatedGraphicGroup::Awake() { Graphics = GetComponentsInChildren<ui::Graphic>(true); }

void AnimatedGraphicGroup::Show() {
    for (const auto& graphic : Graphics) graphic->set_color(ResetColor);
    SetTargetActive(true);
    RestartAnimator();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatedGraphicGroup, AnimatedGraphicGroup)
