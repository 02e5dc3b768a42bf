/*
 * Keeps the message speed in step between the model, CurrentLevel and the button highlight.
 * Navigation, clicks and the SelectLevel calls all end in Choose, which updates the three
 * together; Refresh goes the other way and reads the model. Activate does not call Refresh, so
 * until that has run, navigation steps from whatever CurrentLevel holds.
 */
#include "ui/menu/options/OptionRowMessageSpeed.h"

#include "boot/settings/SystemSettingsModel.h"
#include "input/ActionCallbacks.h"
#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"

namespace orvane {

namespace {

bool IsLevel(int32_t level) { return level >= 0 && level <= 3; }

}  // namespace

void OptionRowMessageSpeed::Activate() {
    AddStarted<OptionRowMessageSpeed>(UiAction(&UIActions::Action01), this,
                                      [](OptionRowMessageSpeed& row, const auto& context) {
                                          row.OnNavigate(context.template ReadValue<engine::Vector2>().x);
                                      });
    AddButtonListeners();
}

void OptionRowMessageSpeed::Deactivate() {
    RemoveStarted(UiAction(&UIActions::Action01), this);
    RemoveButtonListeners();
}

void OptionRowMessageSpeed::OnNavigate(float x) {
    // For example, at level 2 right gives 1 and left gives 3. At level 0 right gives -1, which
    // IsLevel rejects, so the level stays and the model is not written.
    const int32_t level = x > 0.0f ? CurrentLevel - 1 : x < 0.0f ? CurrentLevel + 1 : CurrentLevel;
    if (!IsLevel(level)) return;
    Choose(level);
}

void OptionRowMessageSpeed::Choose(int32_t level) {
    CurrentLevel = level;
    SystemSettingsModel::Instance()->MessageSpeed->SetValue(static_cast<MessageSpeedLevel>(level));
    Highlight(level);
}

void OptionRowMessageSpeed::Refresh() {
    CurrentLevel = static_cast<int32_t>(SystemSettingsModel::Instance()->MessageSpeed->Value());
    Highlight(CurrentLevel);
}

void OptionRowMessageSpeed::Highlight(int32_t level) {
    // A number outside 0..3 leaves the highlight as it was instead of clearing every button.
    if (!IsLevel(level)) return;
    for (std::size_t i = 0; i < Buttons.size() && i < ButtonLevels.size(); ++i) {
        if (!Buttons[i]) continue;
        if (ButtonLevels[i] == level) Buttons[i]->OnSelect();
        else Buttons[i]->OnDeselect();
    }
}

void OptionRowMessageSpeed::AddButtonListeners() {
    const engine::Ref<OptionRowMessageSpeed> self(this);
    for (std::size_t i = 0; i < Buttons.size() && i < ButtonLevels.size(); ++i) {
        if (!Buttons[i]) continue;
        // Copied per button, so each click handler keeps its own level; the button at index 3, for
        // example, chooses level 0.
        const int32_t level = ButtonLevels[i];
        Buttons[i]->onClick().AddListener([self, level] {
            if (self) self->Choose(level);
        });
    }
}

void OptionRowMessageSpeed::RemoveButtonListeners() {
    // Clears the clicks completely, so that the next activation does not add a second handler to a
    // button.
    for (const engine::Ref<CursorTargetHighlight>& button : Buttons)
        if (button) button->onClick().RemoveAllListeners();
}

void OptionRowMessageSpeed::DescribeFields(engine::Fields<OptionRowMessageSpeed>& f) {
    f("Buttons", &OptionRowMessageSpeed::Buttons)("CurrentLevel", &OptionRowMessageSpeed::CurrentLevel);
}

void OptionRowMessageSpeed::RegisterMessages(engine::MessageTable<OptionRowMessageSpeed>& m) {
    m.Add("SelectLevel1", &OptionRowMessageSpeed::SelectLevel1)
        .Add("SelectLevel2", &OptionRowMessageSpeed::SelectLevel2)
        .Add("SelectLevel3", &OptionRowMessageSpeed::SelectLevel3)
        .Add("SelectLevel0", &OptionRowMessageSpeed::SelectLevel0);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowMessageSpeed, OptionRowMessageSpeed)
