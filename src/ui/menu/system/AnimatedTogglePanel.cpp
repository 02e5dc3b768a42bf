#include "ui/menu/system/AnimatedTogglePanel.h"

#include "boot/scenes/SceneDirector.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "ui/menu/system/MenuCursorBase.h"

#include "engine/core/Debug.h"

#include "engine/core/TypeRegistry.h"

#include <string>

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

void AnimatedTogglePanel::FocusPage() {
    if (PageNumber < 0 || PageNumber >= static_cast<int32_t>(Pages.size())) {
        engine::Debug::LogError("AnimatedTogglePanel: no page " + std::to_string(PageNumber));
        return;
    }
    if (OverlayObject) OverlayObject->SetActive(true);
    if (CloseListener) CloseListener->SetCloseFlag(true);
    const MenuPageEntry& page = Pages[static_cast<size_t>(PageNumber)];
    if (SubItemNumber < 0 || SubItemNumber >= static_cast<int32_t>(page.SubItems.size())) {
        engine::Debug::LogError("AnimatedTogglePanel: no sub-item " + std::to_string(SubItemNumber));
        return;
    }
    if (const auto& item = page.SubItems[static_cast<size_t>(SubItemNumber)])
        if (auto cursor = item->GetComponent<MenuCursorBase>()) cursor->set_enabled(false);
    auto bodyCursor = page.Body ? page.Body->GetComponent<MenuCursorBase>() : engine::Ref<MenuCursorBase>();
    if (!bodyCursor) return;
    for (const auto& behaviour : page.Behaviours)
        if (behaviour) behaviour->set_enabled(true);
    if (page.Animator) page.Animator->SetBool(kEnteredParameter, false);
    bodyCursor->SetLocked(false);
    bodyCursor->SetReselect(true);
}

}  // namespace orvane
