#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Behaviour;
class GameObject;
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class TMP_Text;
}  // namespace ui

namespace orvane {

class MenuCloseListener;
class MenuCursorBase;

// The options row of the running game's difficulty. It lists the four levels from the easiest to
// the hardest (positions 0..3 hold the levels 1, 0, 2, 3) and lets the player choose an easier level
// only, after a yes/no question; a harder one can be looked at but not chosen. Left and right do
// nothing on the title screen and while a battle runs. A saved level that is not one of the four
// has no position: the row shows no label for it and offers nothing to confirm.
class OptionRowChoice : public engine::MonoBehaviour {
public:
    static constexpr std::array<int32_t, 4> LevelsByPosition{1, 0, 2, 3};
    // The row's texts: keys of one string table.
    static constexpr std::string_view TextTable = "Options";
    // The description of the current level, by level.
    static constexpr std::array<std::string_view, 4> LevelDescriptionKeys{"DifficultyNote0", "DifficultyNote1",
                                                                         "DifficultyNote2", "DifficultyNote3"};
    // The description of an easier level, by position.
    static constexpr std::array<std::string_view, 4> PositionDescriptionKeys{
        "DifficultyEasier0", "DifficultyEasier1", "DifficultyEasier2", "DifficultyEasier3"};
    // Shown for a harder level, and closing the question.
    static constexpr std::string_view RefusalKey = "DifficultyRefusal";
    static constexpr std::string_view HeadingKey = "DifficultyHeading";
    static constexpr std::string_view QuestionKey = "DifficultyQuestion";
    static constexpr std::string_view YesKey = "Yes";
    static constexpr std::string_view NoKey = "No";
    // The fixed parts of the question.
    static constexpr std::string_view Separator = "\n";
    static constexpr std::string_view Joiner = " \u2192 ";
    static constexpr std::string_view Opening = "(";
    static constexpr std::string_view Closing = ")";

    // The selected level while it can be confirmed, and the current level while the row is inactive.
    engine::Ref<ui::TMP_Text> LabelA;
    // The level shown while the row is active and the selection cannot be confirmed.
    engine::Ref<ui::TMP_Text> LabelB;
    engine::Ref<MenuCursorBase> Cursor;
    engine::Ref<MenuCloseListener> CloseGuard;
    // Shown while an easier level is selected.
    engine::Ref<engine::Behaviour> ConfirmableLook;
    // Shown while the selection cannot be confirmed.
    engine::Ref<engine::Behaviour> CurrentLook;
    engine::Ref<engine::Behaviour> InactiveLook;
    // -1 until the row is first activated.
    int32_t SelectedPosition = -1;
    // Shown while the row is active; may be empty.
    engine::Ref<engine::GameObject> ActiveObject;
    engine::Ref<ui::TMP_Text> Description;
    // Shown while a confirmable level is selected and while the row is inactive.
    engine::Ref<engine::GameObject> MarkerObject;
    // On the title screen: TitleLook enabled, TitleDisabled and TitleDisabledList disabled.
    engine::Ref<engine::Behaviour> TitleLook;
    engine::Ref<engine::Behaviour> TitleDisabled;
    std::vector<engine::Ref<engine::Behaviour>> TitleDisabledList;

    void Activate();
    void Deactivate();
    // The horizontal component of the navigation value.
    void OnNavigate(float x);
    void OnSubmit();
    // The question's answer: yes (true) lowers the level to the selected one.
    void OnDialogClosed(bool accepted);
    // Both labels show the current level; the description follows.
    void RefreshLabels();
    void UpdateDescription();
    void ShowSelectable();
    void ShowCurrent();
    // The label of the level at a position; empty for a position outside 0..3.
    static std::string GetLabel(int32_t position);
    // The position of the running game's level, -1 when it is not one of the four.
    static int32_t CurrentPosition();

    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }

    static void DescribeFields(engine::Fields<OptionRowChoice>& f);

private:
    void Subscribe();
    void Unsubscribe();
    void ResumeMenu();
    static bool OnTitleScreen();
    static bool BattleRunning();
};

}  // namespace orvane
