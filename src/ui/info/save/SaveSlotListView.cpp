/*
 * Shows the save slots as rows, asks before one is written and, when opened stand-alone, also owns
 * the way back out. Build creates or refills the rows and keeps the owner's callback; a submitted
 * row opens the question, and Select passes a yes to the owner before restoring the dialog actions
 * and the cursor. Stand-alone use prepares the input itself and binds cancel to Back, which either
 * resumes the game from the cached save or switches to the title scene.
 */
#include "ui/info/save/SaveSlotListView.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/settings/SystemSettingsModel.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "boot/scenes/StaticDefault.h"
#include "foundation/state/GameState.h"
#include "input/ActionCallbacks.h"
#include "input/InputHub.h"
#include "input/InputLock.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/scene/GameResumeRoutes.h"
#include "presentation/sound/SoundHelper.h"
#include "save/AchievementService.h"
#include "ui/info/save/SlotListCommon.h"
#include "ui/menu/cursors/ScrollListCursor.h"
#include "ui/menu/save/SaveSlotButton.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <exception>

ENGINE_REGISTER_TYPE_NAMED(orvane::SaveSlotListView, SaveSlotListView)

namespace orvane {

void SaveSlotListView::DescribeFields(engine::Fields<SaveSlotListView>& f) {
    f("RowContainer", &SaveSlotListView::RowContainer)("RowPrefab", &SaveSlotListView::RowPrefab)(
        "Cursor", &SaveSlotListView::Cursor)("CursorOffset", &SaveSlotListView::CursorOffset);
}

namespace {

// The owner key of the switch-loading handler.
const char switchLoadingKey = 0;

}  // namespace

void SaveSlotListView::Build(const Summaries& summaries, std::function<void(int32_t)> chosen, bool standAlone) {
    // No slot cache (the save manager not started): nothing to list.
    if (summaries.empty()) return;
    // Set after the empty check, so a call with nothing to list leaves the earlier callback and
    // mode in place.
    standAlone_ = standAlone;
    chosen_ = std::move(chosen);
    engine::Ref<SaveSlotListView> self(this);
    auto submit = [self](int32_t slot) {
        if (self) self->OnSubmit(slot);
    };
    for (size_t i = 0; i < summaries.size(); ++i) {
        const auto slot = static_cast<int32_t>(i);
        // Starting with no rows, i equals Rows.size() at each step, so each slot gets a new row;
        // on a later build with as many rows the same loop only refills them.
        if (i >= Rows.size()) {
            if (!RowPrefab) return;
            auto row = engine::Object::Instantiate(RowPrefab, RowContainer ? RowContainer.get() : transform().get());
            Rows.push_back(row);
            // Empty rows get the submit callback too, because an unused slot can be saved to.
            if (summaries[i]) row->Setup(slot, submit, i == 0, *summaries[i], false);
            else row->SetupEmpty(slot, submit);
        } else {
            SetRow(slot, summaries[i]);
        }
    }
    RefreshNavigation();
    // Reached only when the rows are complete: the returns above skip the input setup as well.
    if (standAlone_) EnableStandaloneInput();
    ResetCursor();
}

void SaveSlotListView::SetRow(int32_t slotIndex, const std::optional<SaveSlotSummary>& summary) {
    // Indexes without a row are ignored, so callers may pass the full slot range.
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= Rows.size() || !Rows[static_cast<size_t>(slotIndex)]) return;
    const auto& row = Rows[static_cast<size_t>(slotIndex)];
    // The listeners of the first build stay.
    if (summary) row->SetupFilled(*summary, nullptr, 0);
    else row->SetupEmpty(slotIndex, nullptr);
}

void SaveSlotListView::SetFirstRow(const SaveSlotSummary& summary) { SetRow(0, summary); }

void SaveSlotListView::RefreshNavigation() { slot_list::LinkRows(Rows); }

void SaveSlotListView::ResetCursor() { slot_list::ResetCursor(Rows, Cursor, CursorOffset); }

void SaveSlotListView::OnSubmit(int32_t slotIndex) {
    const engine::Ref<SaveSlotListView> self(this);
    // Asked for filled and empty rows alike, with the same question; the slot index is kept in the
    // callback until the answer comes.
    slot_list::Ask(Cursor, TextTable, QuestionKey, YesKey, NoKey, [self, slotIndex](bool answer) {
        if (self) self->Select(answer, slotIndex);
    });
}

void SaveSlotListView::Select(bool answer, int32_t slotIndex) {
    // The owner is told first, while the dialog is still open; the lines below run for both
    // answers.
    if (answer && chosen_) chosen_(slotIndex);
    SoundHelper::PlayInterfaceSound(answer ? slot_list::ConfirmSound() : slot_list::CancelSound());
    ModalMessageDialog::Close();
    slot_list::SetDialogActionsEnabled(true);
    slot_list::SetCursorEnabled(Cursor, true);
    if (const auto object = slot_list::RowObject(Rows, slotIndex)) {
        // The row is selected for navigation even without a cursor; the event system and the
        // cursor follow only when there is one.
        SelectableNavigation::Instance()->SelectGameObject(object);
        if (Cursor) {
            MenuCursorBase::SelectInEventSystem(object);
            Cursor->Select(object);
        }
    }
}

void SaveSlotListView::EnableStandaloneInput() {
    // Stand-alone the screen may be the first to need input. Existing actions are kept; otherwise
    // they are created with the player's key binding overrides, if the settings model exists and
    // holds them.
    if (!InputHub::Actions()) {
        std::string overrides;
        if (SystemSettingsModel::HasInstance())
            if (const auto model = SystemSettingsModel::Instance(); model->KeyBindingOverrides)
                overrides = model->KeyBindingOverrides->Value();
        InputHub::Initialize(overrides);
    }
    // Block and Gameplay are removed in one call before the Ui lock is added.
    InputHub::RemoveLock(InputLock::Block | InputLock::Gameplay);
    InputHub::AddLock(InputLock::Ui);
    inputsys::InputAction* cancel = UiAction(&UIActions::Action03);
    // Keeps one cancel handler when Build runs again on the same view.
    RemovePerformed(cancel, this);
    AddPerformed<SaveSlotListView>(cancel, this, [](SaveSlotListView& view, const CallbackContext& c) { view.Back(c); });
    slot_list::SetCursorEnabled(Cursor, true);
}

void SaveSlotListView::Back(const CallbackContext&) {
    // Unbinding first means a second cancel press cannot start the return twice.
    RemovePerformed(UiAction(&UIActions::Action03), this);
    SoundHelper::PlayInterfaceSound(slot_list::CancelSound());
    const engine::Ref<SceneDirector> director = SceneDirector::Instance();
    // The cached save is tried first and the mode is read only if that succeeds. A failed
    // continue, or a save in another mode, goes on to the title scene below.
    if (GameState::ContinueFromCachedSave() && GameState::SpecialModeId == SaveSlotSummary::SpecialMode) {
        GameResumeRoutes::Resume();
        if (director) {
            // The handler is registered under a file-level key and is a static function, so it
            // does not depend on this view still existing when the switch happens. Removing the
            // key first keeps a single registration.
            director->SwitchLoading.RemoveOwner(&switchLoadingKey);
            director->SwitchLoading.Add(&SaveSlotListView::OnSwitchLoading, &switchLoadingKey);
        }
        return;
    }
    if (!director) return;
    try {
        director->SwitchScene({std::string(TitleSceneName), nullptr, std::string(),
                               StaticDefault<CaptureFadeOutTransition>::Value(),
                               StaticDefault<CaptureFadeInTransition>::Value()});
    } catch (const std::exception& error) {
        // A switch already running takes the player on; this one is dropped.
        engine::Debug::LogException(error);
    }
}

void SaveSlotListView::OnSwitchLoading(const std::string&, const std::string&) {
    // Unregisters itself before acting, so the achievement check runs for one scene switch and not
    // for later ones.
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchLoading.RemoveOwner(&switchLoadingKey);
    // The queue value is set before the slot 0 check is started.
    AchievementService::Instance()->SetQueueValue(true);
    AchievementService::Instance()->CheckSlot0Save();
}

}  // namespace orvane
