#include "ui/menu/system/AnimatedTogglePanel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatedTogglePanel, AnimatedTogglePanel)

namespace orvane {

void AnimatedTogglePanel::SetIndex(int32_t index) {
    index_ = index;
    if (Linked) Linked->SetInteger(kIndexParameter, index);
}

}  // namespace orvane
