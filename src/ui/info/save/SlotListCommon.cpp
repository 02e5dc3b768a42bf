/*
 * Stateless helpers for slot lists: row navigation, cursor setup, interface sounds and the yes or
 * no question. Ask switches the cursor and the dialog actions off, opens the dialog and passes the
 * answer to the caller's callback. RowObject, LinkRows and ResetCursor work on the caller's row
 * vector and tolerate empty entries.
 */
#include "ui/info/save/SlotListCommon.h"

#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/menu/cursors/ScrollListCursor.h"
#include "ui/menu/save/SaveSlotButton.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include <string>
#include <utility>

namespace orvane::slot_list {

void SetDialogActionsEnabled(bool enabled) {
    for (auto accessor : {&UIActions::Action03, &UIActions::Action12}) {
        // The accessor may yield no action; that one is skipped and the other is still switched.
        inputsys::InputAction* action = UiAction(accessor);
        if (!action) continue;
        if (enabled) action->Enable();
        else action->Disable();
    }
}

void SetCursorEnabled(const engine::Ref<ScrollListCursor>& cursor, bool enabled) {
    if (cursor) cursor->set_enabled(enabled);
}

engine::Ref<sound::SoundEvent> ConfirmSound() {
    return AssetManager::HasInstance() ? AssetManager::Instance()->GetAssetSlot04() : engine::Ref<sound::SoundEvent>();
}
engine::Ref<sound::SoundEvent> CancelSound() {
    return AssetManager::HasInstance() ? AssetManager::Instance()->GetAssetSlot05() : engine::Ref<sound::SoundEvent>();
}
engine::Ref<sound::SoundEvent> DecideSound() {
    return AssetManager::HasInstance() ? AssetManager::Instance()->GetAssetSlot07() : engine::Ref<sound::SoundEvent>();
}

void LinkRows(const std::vector<engine::Ref<SaveSlotButton>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        // The ends get an empty neighbour, so the links do not wrap: of three rows, row 0 gets
        // none and row 1, row 2 gets row 1 and none.
        rows[i]->SetNavigation(i > 0 ? rows[i - 1] : engine::Ref<SaveSlotButton>(),
                               i + 1 < rows.size() ? rows[i + 1] : engine::Ref<SaveSlotButton>());
    }
}

void ResetCursor(const std::vector<engine::Ref<SaveSlotButton>>& rows, const engine::Ref<ScrollListCursor>& cursor,
                 const engine::Vector3& offset) {
    if (rows.empty() || !cursor) return;
    cursor->ScrollToRow(0);
    // An empty row 0 leaves the cursor's earlier default in place; the scroll and the offset still
    // apply.
    if (rows[0]) cursor->SetDefaultItem(rows[0]->gameObject());
    cursor->SetCursorOffset(offset);
}

void Ask(const engine::Ref<ScrollListCursor>& cursor, std::string_view table, std::string_view questionKey,
         std::string_view yesKey, std::string_view noKey, std::function<void(bool)> answered) {
    // Off before the dialog opens; this function does not turn them back on, whichever answer
    // comes.
    SetCursorEnabled(cursor, false);
    SetDialogActionsEnabled(false);
    ModalMessageDialog::OpenLocalized(
        std::string(questionKey), std::string(table), std::string(yesKey), std::string(table),
        [answered] { answered(true); }, std::string(noKey), std::string(table), [answered] { answered(false); });
    SoundHelper::PlayInterfaceSound(DecideSound());
}

engine::Ref<engine::GameObject> RowObject(const std::vector<engine::Ref<SaveSlotButton>>& rows, int32_t slotIndex) {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= rows.size() || !rows[static_cast<size_t>(slotIndex)]) return {};
    return rows[static_cast<size_t>(slotIndex)]->gameObject();
}

}  // namespace orvane::slot_list
