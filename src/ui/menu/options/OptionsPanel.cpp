/*
 * Fills the option rows from the settings model and saves the model when the panel closes.
 * OnEnable hooks up the reset input, prepares the cursor and ends in RefreshAll, which a reset
 * runs again after restoring the defaults. The refresh goes one way, from the model to the rows.
 * OnDisable undoes what OnEnable did to the input and the menu cursor, so the two have to stay
 * paired.
 */
#include "ui/menu/options/OptionsPanel.h"

#include "boot/settings/SystemSettingsModel.h"
#include "foundation/core/objects/UiUtil.h"
#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "ui/menu/options/OptionRowChoice.h"
#include "ui/menu/options/OptionRowFullscreen.h"
#include "ui/menu/options/OptionRowMessageSpeed.h"
#include "ui/menu/options/OptionRowReactive.h"
#include "ui/menu/options/OptionRowRepeat.h"
#include "ui/menu/options/OptionRowResolution.h"
#include "ui/menu/options/OptionRowVSync.h"
#include "ui/menu/options/OptionRowVibration.h"
#include "ui/menu/options/OptionsCursor.h"
#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/FixedArrayValue.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionsPanel, OptionsPanel)

namespace orvane {

namespace {

// Shows a level on the row's slider and label, each of which may be missing. The range is set
// before the value because a slider clamps its value to its range, and the value is set without
// notification so that a refresh does not come back as a change by the player.
void ShowLevel(const engine::Ref<OptionRowRepeat>& row, int32_t level, bool setRange) {
    if (!row) return;
    if (row->Slider) {
        if (setRange) UiUtil::SetSliderRange(*row->Slider, 0.0f, OptionRowRepeat::RangeMax);
        row->Slider->SetValueWithoutNotify(static_cast<float>(level));
    }
    if (row->ValueLabel) row->ValueLabel->set_text(std::to_string(level));
}

}  // namespace

// The function is built on the first call and shared afterwards. It captures nothing and asks for
// the model each time it runs, so it does not hold on to an old instance.
const std::function<task::Task<bool>()>& OptionsPanelLambdas::Commit() {
    static const std::function<task::Task<bool>()> commit = [] {
        return SystemSettingsModel::Instance()->CommitOnWorkerAsync(false);
    };
    return commit;
}

void OptionsPanel::OnEnable() {
    AddStarted<OptionsPanel>(UiAction(&UIActions::Action13), this,
                             [](OptionsPanel& panel, const auto& context) { panel.ResetToDefaults(context); });
    // Reselecting stays off in the enclosing menu's cursor until OnDisable turns it back on.
    if (MenuCursor) MenuCursor->SetReselect(false);
    ValueA = ValueB = 0;
    if (Cursor) {
        Cursor->SetDefaultItem(LevelRows[0] ? LevelRows[0]->gameObject() : engine::Ref<engine::GameObject>());
        // The panel may be enabled before the cursor has built its list, and scrolling needs the
        // row count and height.
        if (Cursor->RowList.empty()) Cursor->BuildRows();
        Cursor->ScrollToRow(0);
    }
    RefreshAll();
}

void OptionsPanel::OnDisable() {
    // Closing does not wait for the commit, and its result is dropped.
    if (SystemSettingsModel::HasInstance() && AssetManager::HasInstance()) OptionsPanelLambdas::Commit()().Forget();
    RemoveStarted(UiAction(&UIActions::Action13), this);
    if (MenuCursor) MenuCursor->SetReselect(true);
}

void OptionsPanel::ResetToDefaults(const inputsys::InputAction::CallbackContext&) {
    SystemSettingsModel::Instance()->ResetToDefaults();
    RefreshAll();
}

// Enables or disables the row's component; its game object stays active. The frame rate and
// vertical sync rows have no kind here, and a kind such as 12 leaves the reference empty, so
// nothing happens.
void OptionsPanel::SetRowEnabled(int32_t kind, bool enabled) {
    engine::Ref<engine::Behaviour> row;
    if (kind >= 0 && kind <= 5)
        row = LevelRows[static_cast<size_t>(kind)];
    else if (kind == 6)
        row = LastRow;
    else if (kind == 7)
        row = ChoiceRowA;
    else if (kind == 8)
        row = ChoiceRowB;
    else if (kind == 9)
        row = SpeedRow;
    else if (kind == 10)
        row = ResolutionRow;
    else if (kind == 11)
        row = FullScreenRow;
    if (row) row->set_enabled(enabled);
}

void OptionsPanel::RefreshAll() {
    const engine::Ref<SystemSettingsModel> model = SystemSettingsModel::Instance();
    // The order has to match LevelRows, since the two are paired by index: LevelRows[2] shows
    // Channel6Volume.
    const std::array<SystemSettingsModel::IntProperty*, 6> levels{
        &model->Channel3Volume, &model->Channel2Volume, &model->Channel6Volume,
        &model->Channel8Volume, &model->Channel1Volume, &model->Channel9Volume};
    for (size_t i = 0; i < levels.size(); ++i) ShowLevel(LevelRows[i], (*levels[i])->Value(), true);
    if (ChoiceRowA) ChoiceRowA->ShowValue(model->RumbleEnabled->Value());
    if (ChoiceRowB) ChoiceRowB->ShowValue(model->EffectsEnabled->Value());
    if (SpeedRow) {
        // The row's own level is set along with the highlight, so that the two agree after a
        // reset.
        SpeedRow->CurrentLevel = static_cast<int32_t>(model->MessageSpeed->Value());
        SpeedRow->Highlight(SpeedRow->CurrentLevel);
    }
    if (ResolutionRow) ResolutionRow->ShowCurrent();
    // Full screen is read from the screen itself and not from the model.
    if (FullScreenRow) FullScreenRow->ShowValue(engine::Screen::fullScreen());
    // The frame rate row keeps the slider range it already has.
    ShowLevel(FrameRateRow, model->FrameRate->Value(), false);
    if (VSyncRow) VSyncRow->ShowValue(model->VSync->Value());
    if (LastRow) LastRow->RefreshLabels();
}

void OptionsPanel::DescribeFields(engine::Fields<OptionsPanel>& f) {
    using P = OptionsPanel;
    f("LevelRows", &P::LevelRows)("SpareRow", &P::SpareRow)("ChoiceRowA", &P::ChoiceRowA)("ChoiceRowB", &P::ChoiceRowB)(
        "SpeedRow", &P::SpeedRow)("ResolutionRow", &P::ResolutionRow)("FullScreenRow", &P::FullScreenRow)(
        "FrameRateRow", &P::FrameRateRow)("VSyncRow", &P::VSyncRow)("LastRow", &P::LastRow)("Cursor", &P::Cursor)(
        "MenuCursor", &P::MenuCursor);
}

}  // namespace orvane
