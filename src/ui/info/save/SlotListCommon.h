#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "sound/SoundEvent.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace orvane {

class SaveSlotButton;
class ScrollListCursor;

// What the load and save slot lists share.
namespace slot_list {

// The UI map's cancel and menu actions on or off (nothing before the input hub has its actions).
void SetDialogActionsEnabled(bool enabled);
void SetCursorEnabled(const engine::Ref<ScrollListCursor>& cursor, bool enabled);
engine::Ref<sound::SoundEvent> ConfirmSound();
engine::Ref<sound::SoundEvent> CancelSound();
engine::Ref<sound::SoundEvent> DecideSound();
// Up and down between neighbouring rows.
void LinkRows(const std::vector<engine::Ref<SaveSlotButton>>& rows);
// Top of the list, row 0 the cursor's default, the cursor offset handed over; nothing without rows.
void ResetCursor(const std::vector<engine::Ref<SaveSlotButton>>& rows, const engine::Ref<ScrollListCursor>& cursor,
                 const engine::Vector3& offset);
// Asks the question of the table in the message dialog, the cursor and the dialog actions off
// meanwhile, with the decide sound; the answer (true for the yes button) goes to answered.
void Ask(const engine::Ref<ScrollListCursor>& cursor, std::string_view table, std::string_view questionKey,
         std::string_view yesKey, std::string_view noKey, std::function<void(bool)> answered);
// The row's object when it exists.
engine::Ref<engine::GameObject> RowObject(const std::vector<engine::Ref<SaveSlotButton>>& rows, int32_t slotIndex);

}  // namespace slot_list
}  // namespace orvane
