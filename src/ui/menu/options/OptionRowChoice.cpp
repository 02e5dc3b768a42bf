/*
 * Lets the player move a selection along an ordered list of levels and confirm only a position
 * below the current one. Activate starts the selection at the current position, OnNavigate moves
 * it, and OnSubmit asks in a dialog whose answer reaches OnDialogClosed, where the level is set.
 * While the dialog is open the row's input is unsubscribed, the cursor locked and the close flag
 * off; ResumeMenu undoes all three. SelectedPosition is an index into LevelsByPosition and not a
 * level.
 */
#include "ui/menu/options/OptionRowChoice.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/title/IntroSequence.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "input/ActionCallbacks.h"
#include "presentation/records/ModeLevelSettings.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"
#include "ui/tmp/TMP_Text.h"

#include <algorithm>

namespace orvane {

namespace {

// These small helpers skip a reference that is not set, so a row may leave out parts of its
// layout.
void SetEnabled(const engine::Ref<engine::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->set_enabled(enabled);
}

void SetEnabled(const engine::Ref<ui::TMP_Text>& text, bool enabled) {
    if (text) text->set_enabled(enabled);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<ui::TMP_Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}

// Guards the casts to an unsigned index: -1, which CurrentPosition can return, would otherwise
// become a huge number.
bool IsPosition(int32_t position) {
    return position >= 0 && position < static_cast<int32_t>(OptionRowChoice::LevelsByPosition.size());
}

std::string Text(std::string_view key) {
    return ModalMessageDialog::Localized(std::string(key), std::string(OptionRowChoice::TextTable));
}

}  // namespace

// GameState::LocaleIndex is compared with level values here, whatever its name says. A level
// outside the table gives -1, and since no position lies below that, OnSubmit then refuses every
// selection.
int32_t OptionRowChoice::CurrentPosition() {
    const auto found = std::find(LevelsByPosition.begin(), LevelsByPosition.end(), GameState::LocaleIndex);
    return found == LevelsByPosition.end() ? -1 : static_cast<int32_t>(found - LevelsByPosition.begin());
}

// Outside the table the label is empty, so an unknown current level blanks the labels.
std::string OptionRowChoice::GetLabel(int32_t position) {
    if (!IsPosition(position)) return {};
    return ModeLevelSettings::GetLabel(LevelsByPosition[static_cast<std::size_t>(position)]);
}

// The scene director's answer comes first; the engine's active scene is asked only while no
// director exists.
bool OptionRowChoice::OnTitleScreen() {
    const std::string scene = SceneDirector::HasInstance() ? SceneDirector::Instance()->ActiveSceneName()
                                                           : engine::SceneManager::GetActiveScene().name();
    return scene == IntroSequence::TitleSceneName;
}

bool OptionRowChoice::BattleRunning() {
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    return battle && battle->Busy.Value();
}

// Each call needs a matching Unsubscribe, which is why OnSubmit removes the handlers before
// ResumeMenu adds them again.
void OptionRowChoice::Subscribe() {
    AddStarted<OptionRowChoice>(UiAction(&UIActions::Action01), this, [](OptionRowChoice& row, const auto& context) {
        row.OnNavigate(context.template ReadValue<engine::Vector2>().x);
    });
    AddStarted<OptionRowChoice>(UiAction(&UIActions::Action02), this,
                                [](OptionRowChoice& row, const auto&) { row.OnSubmit(); });
}

void OptionRowChoice::Unsubscribe() {
    RemoveStarted(UiAction(&UIActions::Action01), this);
    RemoveStarted(UiAction(&UIActions::Action02), this);
}

void OptionRowChoice::Activate() {
    Subscribe();
    SetEnabled(InactiveLook, false);
    SetEnabled(CurrentLook, true);
    SetEnabled(LabelB, true);
    SetEnabled(LabelA, false);
    SetEnabled(ConfirmableLook, false);
    // A selection left unconfirmed earlier is dropped here. This must come before
    // UpdateDescription, which reads the selected position.
    SelectedPosition = CurrentPosition();
    SetActive(ActiveObject, true);
    UpdateDescription();
    if (!OnTitleScreen()) return;
    SetEnabled(TitleLook, true);
    SetEnabled(TitleDisabled, false);
    for (const engine::Ref<engine::Behaviour>& behaviour : TitleDisabledList) SetEnabled(behaviour, false);
}

void OptionRowChoice::Deactivate() {
    Unsubscribe();
    SetEnabled(InactiveLook, true);
    SetEnabled(CurrentLook, false);
    SetEnabled(ConfirmableLook, false);
    SetEnabled(LabelB, false);
    SetEnabled(LabelA, true);
    // The labels return to the current level, since navigation may have left another level's name
    // in them.
    RefreshLabels();
    SetActive(ActiveObject, false);
    SetActive(MarkerObject, true);
}

void OptionRowChoice::OnNavigate(float x) {
    // The level cannot be changed on the title screen or during a running battle, so the selection
    // does not move either.
    if (OnTitleScreen() || BattleRunning()) return;
    const auto last = static_cast<int32_t>(LevelsByPosition.size()) - 1;
    // The selection stops at both ends without wrapping: with four levels, a press to the right at
    // position 3 stays at 3.
    if (x > 0.0f && SelectedPosition < last) ++SelectedPosition;
    else if (x < 0.0f && SelectedPosition > 0) --SelectedPosition;
    // With the current position at 2, positions 2 and 3 get the current look and only 0 and 1 look
    // confirmable. OnSubmit tests the same limit.
    if (SelectedPosition >= CurrentPosition()) ShowCurrent();
    else ShowSelectable();
    UpdateDescription();
}

// Counterpart of ShowCurrent: the two swap the looks and labels so that one label is visible at a
// time, and the new text goes to that label.
void OptionRowChoice::ShowSelectable() {
    SetEnabled(ConfirmableLook, true);
    SetEnabled(CurrentLook, false);
    SetEnabled(LabelA, true);
    SetText(LabelA, GetLabel(SelectedPosition));
    SetEnabled(LabelB, false);
    SetActive(MarkerObject, true);
}

void OptionRowChoice::ShowCurrent() {
    SetEnabled(ConfirmableLook, false);
    SetEnabled(CurrentLook, true);
    SetEnabled(LabelB, true);
    SetText(LabelB, GetLabel(SelectedPosition));
    SetEnabled(LabelA, false);
    SetActive(MarkerObject, false);
}

// With the current position at 2, selecting 2 shows the text of the level, 1 the text of that
// position, and 3 the refusal. The first key table is indexed by level value and the second by
// position, so the two indexes must not be exchanged.
void OptionRowChoice::UpdateDescription() {
    if (OnTitleScreen() || SelectedPosition < 0) return;
    const int32_t current = CurrentPosition();
    // The selection is a position here, so a current position equal to it holds one of the four levels.
    std::string text;
    if (SelectedPosition == current)
        text = Text(LevelDescriptionKeys[static_cast<std::size_t>(GameState::LocaleIndex)]);
    else if (SelectedPosition < current)
        text = Text(PositionDescriptionKeys[static_cast<std::size_t>(SelectedPosition)]);
    else
        text = Text(RefusalKey);
    SetText(Description, text);
}

void OptionRowChoice::RefreshLabels() {
    const std::string label = GetLabel(CurrentPosition());
    SetText(LabelA, label);
    SetText(LabelB, label);
    UpdateDescription();
}

void OptionRowChoice::OnSubmit() {
    const int32_t current = CurrentPosition();
    if (SelectedPosition >= current) return;
    // The menu is held still before the dialog opens: the cursor must not leave the row and the
    // menu must not close beneath the question.
    if (Cursor) {
        Cursor->SetLocked(true);
        Cursor->SetReselect(false);
    }
    if (CloseGuard) CloseGuard->SetCloseFlag(false);
    // Without this, the presses that answer the dialog would also navigate or submit the row.
    Unsubscribe();
    // The message names the current level first and the selected one second, so it reads as a
    // change from old to new.
    const std::string message = Text(HeadingKey) + std::string(Separator) + Text(QuestionKey) +
                                std::string(Separator) + GetLabel(current) + std::string(Joiner) +
                                GetLabel(SelectedPosition) + std::string(Separator) + std::string(Opening) +
                                Text(RefusalKey) + std::string(Closing);
    const engine::Ref<OptionRowChoice> self(this);
    const std::string table(TextTable);
    ModalMessageDialog::OpenWithText(
        message, std::string(YesKey), table,
        [self] {
            if (self) self->OnDialogClosed(true);
        },
        std::string(NoKey), table,
        [self] {
            if (self) self->OnDialogClosed(false);
        });
    // Without a dialog (its prefab failed to load, which is logged) the question stays unasked.
    if (!ModalMessageDialog::IsOpen()) ResumeMenu();
}

// Reverses each step OnSubmit took before the dialog. A step added there needs its opposite here,
// as this runs after either answer and also when no dialog opened.
void OptionRowChoice::ResumeMenu() {
    if (Cursor) {
        Cursor->SetLocked(false);
        Cursor->SetReselect(true);
    }
    if (CloseGuard) CloseGuard->SetCloseFlag(true);
    Subscribe();
}

// The dialog is closed and the menu resumed before the answer is looked at, so a no leaves the row
// usable with its selection unchanged.
void OptionRowChoice::OnDialogClosed(bool accepted) {
    ModalMessageDialog::Close();
    ResumeMenu();
    if (!accepted || !IsPosition(SelectedPosition)) return;
    const int32_t level = LevelsByPosition[static_cast<std::size_t>(SelectedPosition)];
    // SetLevel takes the preset along with the level. Each entry of LevelsByPosition needs a
    // preset, because the lookup's result is dereferenced directly.
    ModeLevelSettings::SetLevel(*ModeLevelSettings::PresetOfLevel(level), level);
    ShowCurrent();
}

// The strings are the serialised names, so a renamed member must keep its string to stay wired.
void OptionRowChoice::DescribeFields(engine::Fields<OptionRowChoice>& f) {
    using R = OptionRowChoice;
    f("LabelA", &R::LabelA)("LabelB", &R::LabelB)("Cursor", &R::Cursor)("CloseGuard", &R::CloseGuard)(
        "ConfirmableLook", &R::ConfirmableLook)("CurrentLook", &R::CurrentLook)("InactiveLook", &R::InactiveLook)(
        "ActiveObject", &R::ActiveObject)("Description", &R::Description)("MarkerObject", &R::MarkerObject)(
        "TitleLook", &R::TitleLook)("TitleDisabled", &R::TitleDisabled)("TitleDisabledList", &R::TitleDisabledList);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowChoice, OptionRowChoice)
