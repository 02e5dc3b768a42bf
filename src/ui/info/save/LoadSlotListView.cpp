/*
 * Shows the save slots as rows and asks before one is loaded. Build creates or refills the rows
 * and keeps the owner's callback; submitting a filled row opens the question, whose answer arrives
 * in Select. Either answer restores the cursor and the dialog actions, and yes then calls the
 * owner. Open and Close handle the panel and the cancel input, which is also released when the
 * component is disabled.
 */
#include "ui/info/save/LoadSlotListView.h"

#include "input/ActionCallbacks.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/info/save/SlotListCommon.h"
#include "ui/menu/cursors/ScrollListCursor.h"
#include "ui/menu/save/SaveSlotButton.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::LoadSlotListView, LoadSlotListView)

namespace orvane {

void LoadSlotListView::DescribeFields(engine::Fields<LoadSlotListView>& f) {
    f("RowContainer", &LoadSlotListView::RowContainer)("RowPrefab", &LoadSlotListView::RowPrefab)(
        "Cursor", &LoadSlotListView::Cursor)("PanelObject", &LoadSlotListView::PanelObject)(
        "CursorOffset", &LoadSlotListView::CursorOffset);
}

void LoadSlotListView::Build(const Summaries& summaries, std::function<void(int32_t)> chosen) {
    chosen_ = std::move(chosen);
    engine::Ref<LoadSlotListView> self(this);
    auto submit = [self](int32_t slot) {
        if (self) self->OnSubmit(slot);
    };
    for (size_t i = 0; i < summaries.size(); ++i) {
        const auto slot = static_cast<int32_t>(i);
        // Existing rows are refilled and only the shortfall is instantiated: with 8 summaries and
        // 3 rows, slots 0 to 2 go to SetRow and slot 3 is the first new row.
        if (Rows.size() < summaries.size() && i >= Rows.size()) {
            if (!RowPrefab) return;
            auto row = engine::Object::Instantiate(RowPrefab, RowContainer ? RowContainer.get() : transform().get());
            Rows.push_back(row);
            // Only the row of slot 0 gets true for the third argument. An empty slot gets no
            // submit callback.
            if (summaries[i]) row->Setup(slot, submit, i == 0, *summaries[i], true);
            else row->SetupEmpty(slot, nullptr);
        } else {
            SetRow(summaries[i], slot);
        }
    }
    RefreshNavigation();
    ResetCursor();
}

void LoadSlotListView::SetRow(const std::optional<SaveSlotSummary>& summary, int32_t slotIndex) {
    // An index outside the rows is ignored, so a refresh over the full slot count also works on a
    // shorter list.
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= Rows.size() || !Rows[static_cast<size_t>(slotIndex)]) return;
    const auto& row = Rows[static_cast<size_t>(slotIndex)];
    engine::Ref<LoadSlotListView> self(this);
    if (summary)
        row->SetupFilled(*summary, [self](int32_t slot) {
            if (self) self->OnSubmit(slot);
        }, slotIndex);
    else
        row->SetupEmpty(slotIndex, nullptr);
}

void LoadSlotListView::RefreshNavigation() { slot_list::LinkRows(Rows); }

void LoadSlotListView::ResetCursor() { slot_list::ResetCursor(Rows, Cursor, CursorOffset); }

void LoadSlotListView::OnSubmit(int32_t slotIndex) {
    // A row emptied since it was filled keeps its listener: an empty slot has nothing to load.
    const auto row = static_cast<size_t>(slotIndex);
    if (slotIndex < 0 || row >= Rows.size() || !Rows[row] || !Rows[row]->IsFilled()) return;
    const engine::Ref<LoadSlotListView> self(this);
    // The slot index travels with the callback, so the answer applies to the row that was asked
    // about, wherever the cursor is by then.
    slot_list::Ask(Cursor, TextTable, QuestionKey, YesKey, NoKey, [self, slotIndex](bool answer) {
        if (self) self->Select(answer, slotIndex);
    });
}

void LoadSlotListView::Select(bool answer, int32_t slotIndex) {
    // The dialog closes before the cursor is enabled and put back on the row that raised the
    // question.
    ModalMessageDialog::Close();
    slot_list::SetCursorEnabled(Cursor, true);
    if (const auto object = slot_list::RowObject(Rows, slotIndex); object && Cursor) {
        MenuCursorBase::SelectInEventSystem(object);
        Cursor->Select(object);
    }
    slot_list::SetDialogActionsEnabled(true);
    // A no ends here, after everything has been restored; the sound below belongs to yes.
    if (!answer) return;
    if (chosen_) chosen_(slotIndex);
    SoundHelper::PlayInterfaceSound(slot_list::ConfirmSound());
}

void LoadSlotListView::Open() {
    slot_list::SetCursorEnabled(Cursor, true);
    if (PanelObject) PanelObject->SetActive(true);
    inputsys::InputAction* cancel = UiAction(&UIActions::Action03);
    // Opening twice without closing still leaves a single cancel handler.
    RemovePerformed(cancel, this);
    AddPerformed<LoadSlotListView>(cancel, this, [](LoadSlotListView& view, const CallbackContext& c) { view.Close(c); });
}

void LoadSlotListView::Close(const CallbackContext&) {
    // While the question is up, a cancel press must not close the list beneath it.
    if (ModalMessageDialog::IsOpen()) return;
    Unbind();
    slot_list::SetCursorEnabled(Cursor, false);
    if (PanelObject) PanelObject->SetActive(false);
    gameObject()->SetActive(false);
    SoundHelper::PlayInterfaceSound(slot_list::CancelSound());
}

void LoadSlotListView::Unbind() { RemovePerformed(UiAction(&UIActions::Action03), this); }

}  // namespace orvane
