#include "ui/menu/system/AnimatedTogglePanel.h"

#include "boot/scenes/SceneDirector.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatedTogglePanel, AnimatedTogglePanel)

namespace orvane {

void AnimatedTogglePanel::SetIndex(int32_t index) {
    index_ = index;
    if (Linked) Linked->SetInteger(kIndexParameter, index);
}

void AnimatedTogglePanel::Open() {
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy()) return;
    SetIndex(DirectMode ? DirectStartIndex : NormalStartIndex);
    if (OverlayObject) OverlayObject->SetActive(!DirectMode);
    if (OverlayBehaviour) OverlayBehaviour->set_enabled(!DirectMode);
}

}  // namespace orvane
