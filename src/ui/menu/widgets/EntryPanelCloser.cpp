#include "ui/menu/widgets/EntryPanelCloser.h"

#include "input/ActionCallbacks.h"
#include "ui/menu/system/ModalMessageDialog.h"
#include "ui/menu/widgets/PanelCloseRule.h"

#include "engine/core/TypeRegistry.h"
#include "ui/Selectable.h"

namespace orvane {

void EntryPanelCloser::DescribeFields(engine::Fields<EntryPanelCloser>& f) {
    f("Entries", &EntryPanelCloser::Entries)("Panel", &EntryPanelCloser::Panel)("Fallback", &EntryPanelCloser::Fallback)(
        "Selectables", &EntryPanelCloser::Selectables);
}

void EntryPanelCloser::OnEnable() {
    AddStarted<EntryPanelCloser>(UiAction(&UIActions::Action03), this,
                                 [](EntryPanelCloser& closer, const auto&) { closer.OnCloseAction(); });
}

void EntryPanelCloser::OnDisable() { RemoveStarted(UiAction(&UIActions::Action03), this); }

void EntryPanelCloser::OnCloseAction() {
    if (ModalMessageDialog::IsOpen()) return;
    ClosePanelWhenNoEntryActive(Entries, Panel, Fallback);
}

void EntryPanelCloser::ShowEntry(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(Entries.size())) return;
    if (Entries[index]) Entries[index]->SetActive(true);
    if (Selectables.empty()) return;
    if (index < static_cast<int32_t>(Selectables.size()))
        SelectableNavigation::Instance()->SelectSelectable(Selectables[index]);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EntryPanelCloser, EntryPanelCloser)
