#include "ui/menu/widgets/PagedPanel.h"

#include "input/ActionCallbacks.h"
#include "presentation/focus/SelectableNavigation.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void PagedPanel::DescribeFields(engine::Fields<PagedPanel>& f) {
    f("Pages", &PagedPanel::Pages)("StartObject", &PagedPanel::StartObject)("SecondObject", &PagedPanel::SecondObject)(
        "ThirdObject", &PagedPanel::ThirdObject);
}

void PagedPanel::OnEnable() {
    AddStarted<PagedPanel>(UiAction(&UIActions::Action09), this, [](PagedPanel& panel, const auto& context) {
        if (ModalMessageDialog::IsOpen()) return;
        // The page step is the horizontal part of the UI map's two-axis step.
        panel.Page(context.template ReadValue<engine::Vector2>().x);
    });
    AddPerformed<PagedPanel>(UiAction(&UIActions::Action03), this, [](PagedPanel& panel, const auto&) { panel.Reset(); });
}

void PagedPanel::OnDisable() {
    RemoveStarted(UiAction(&UIActions::Action09), this);
    RemovePerformed(UiAction(&UIActions::Action03), this);
}

void PagedPanel::SetPage(int32_t index, bool shown) {
    if (index < 0 || index >= static_cast<int32_t>(Pages.size()) || !Pages[index]) return;
    Pages[index]->SetActive(shown);
}

void PagedPanel::Page(float value) {
    const int32_t last = static_cast<int32_t>(Pages.size()) - 1;
    if (value > 0.0f) {
        if (index_ >= last) {
            index_ = last < 0 ? 0 : last;
            return;
        }
        SetPage(index_, false);
        ++index_;
        SetPage(index_, true);
        return;
    }
    if (index_ < 1) return;
    --index_;
    SetPage(index_, true);
    SetPage(index_ + 1, false);
}

void PagedPanel::Reset() {
    index_ = 0;
    ShowOnly(0);
    SelectableNavigation::Instance()->SelectGameObject(StartObject);
    if (SecondObject) SecondObject->SetActive(false);
    if (ThirdObject) ThirdObject->SetActive(true);
}

void PagedPanel::ShowOnly(int32_t index) {
    for (int32_t i = 0; i < static_cast<int32_t>(Pages.size()); ++i) SetPage(i, false);
    SetPage(index, true);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PagedPanel, PagedPanel)
