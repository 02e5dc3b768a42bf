// The options screen's frame: the panel fills the rows from the model on opening and after a reset
// and commits only on closing; the cursor lights and enables the row it is on, shows the two hints
// and keeps the row in view; the level panel and the speed mapping.
#include "ui/menu/options/LevelSettingsPanel.h"
#include "ui/menu/options/OptionRowMessageSpeed.h"
#include "ui/menu/options/OptionRowRepeat.h"
#include "ui/menu/options/OptionRowVibration.h"
#include "ui/menu/options/OptionsCursor.h"
#include "ui/menu/options/OptionsPanel.h"

#include "src/ui/menu/OptionsFixture.h"

#include "boot/settings/SystemSettingsModel.h"
#include "event/player/OptionValues.h"
#include "engine/serialization/PrefabFile.h"
#include "presentation/focus/CursorTargetHighlight.h"

#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace options_screen_test {

using namespace optionstest;
using orvane::OptionsCursor;
using orvane::OptionsPanel;

// Builds two halves that meet in panel->Cursor: a cursor over fifteen rows in a scroll view, and a
// panel with setting rows of its own. The cursor's rows are plain highlight buttons and not the
// panel's rows, so cursor tests say nothing about the settings. Both halves stay inactive until
// Open.
class OptionsScreenTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        auto scrollObject = GameObject::Create("Scroll");
        ui::EnsureRectTransform(scrollObject.get())->set_sizeDelta({100.0f, 50.0f});
        scroll = scrollObject->AddComponent<ui::ScrollRect>();
        scroll->set_movementType(ui::ScrollRect::MovementType::Unrestricted);
        auto contentObject = GameObject::Create("Content");
        auto* content = ui::EnsureRectTransform(contentObject.get());
        content->SetParent(scrollObject->transformPtr(), false);
        // 350 is fourteen listed rows of 20 plus a spacing of 5. With a view 50 high this leaves a
        // scroll range of 300, the number the position checks work with.
        content->set_sizeDelta({100.0f, 350.0f});
        scroll->set_content(Ref<ui::RectTransform>(content));
        layout = contentObject->AddComponent<ui::VerticalLayoutGroup>();
        layout->set_spacing(5.0f);

        auto cursorObject = GameObject::Create("OptionsCursor");
        // Inactive while its fields are filled; Open activates it once rows, hints, scroll view
        // and layout are in place.
        cursorObject->SetActive(false);
        cursor = cursorObject->AddComponent<OptionsCursor>();
        for (size_t i = 0; i < cursor->RowRefs.size(); ++i) {
            auto row = MakeButton("Row" + std::to_string(i + 1));
            ui::EnsureRectTransform(row->gameObjectPtr())->set_sizeDelta({100.0f, 20.0f});
            row->transform()->SetParent(content, false);
            auto rowComponent = GameObject::Create("RowComponent")->AddComponent<ui::Image>();
            // Starts disabled, so an enabled component found by RowEnabled was switched on by the
            // cursor.
            rowComponent->set_enabled(false);
            row->Behaviours.push_back(rowComponent);
            cursor->RowRefs[i] = row;
        }
        cursor->HintA = GameObject::Create("HintA");
        cursor->HintB = GameObject::Create("HintB");
        cursor->ScrollView = scroll;
        cursor->Layout = layout;

        auto panelObject = GameObject::Create("OptionsPanel");
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<OptionsPanel>();
        // Opening writes a value into the slider and the label of these rows, so both are supplied
        // for every slot.
        for (auto& level : panel->LevelRows) {
            level = MakeRow<orvane::OptionRowRepeat>("Level");
            level->Slider = GameObject::Create("Slider")->AddComponent<ui::Slider>();
            level->ValueLabel = GameObject::Create("Label")->AddComponent<ui::TMP_Text>();
        }
        panel->ChoiceRowA = MakeRow<orvane::OptionRowVibration>("Vibration");
        panel->ChoiceRowA->OnButton = MakeButton("VibrationOn");
        panel->ChoiceRowA->OffButton = MakeButton("VibrationOff");
        panel->SpeedRow = MakeRow<orvane::OptionRowMessageSpeed>("Speed");
        // The names count positions, not levels: index 2 is the button of level 3.
        for (int i = 0; i < 4; ++i) panel->SpeedRow->Buttons.push_back(MakeButton("Speed" + std::to_string(i)));
        panel->Cursor = cursor;
        panel->MenuCursor = GameObject::Create("MenuCursor")->AddComponent<orvane::MenuCursorBase>();
    }

    void TearDown() override {
        // Closing commits on a worker, unawaited.
        panel->gameObject()->SetActive(false);
        // Keep this order: hiding the panel starts the commit, the wait lets its file work end,
        // and a frame runs before the base fixture is torn down. Without the wait the worker could
        // still be writing during the teardown.
        task::ThreadPool::WaitIdle(std::chrono::seconds(10));
        Player::Step();
        OptionsTest::TearDown();
    }

    // Values a test wants to see in the rows must be in the model before this call, since the rows
    // are filled on opening. The frame at the end runs with both objects active.
    void Open() {
        panel->gameObject()->SetActive(true);
        cursor->gameObject()->SetActive(true);
        Player::Step();
    }
    // The index is a place in the displayed list, and RowOrder turns it into a place in RowRefs.
    // List row 6, for example, reads RowRefs[14].
    bool RowEnabled(int index) const {
        const auto& row = cursor->RowRefs[static_cast<size_t>(OptionsCursor::RowOrder[static_cast<size_t>(index)])];
        return row->Behaviours[0]->enabled();
    }
    static std::string Label(const Ref<orvane::OptionRowRepeat>& row) { return row->ValueLabel->text(); }

    Ref<ui::ScrollRect> scroll;
    Ref<ui::VerticalLayoutGroup> layout;
    Ref<OptionsCursor> cursor;
    Ref<OptionsPanel> panel;
};

TEST_F(OptionsScreenTest, OpeningFillsTheRowsAResetRefreshesThemAndOnlyClosingCommits) {
    // Above the slider's limit of 150, so slider and text have to differ after opening: 150
    // against 160.
    Model()->Channel3Volume->SetValue(160);
    Model()->RumbleEnabled->SetValue(false);
    Model()->MessageSpeed->SetValue(orvane::MessageSpeedLevel::Level3);
    // Saves the starting values, so the 160 read back later proves that neither opening nor the
    // reset wrote the file.
    ASSERT_TRUE(Model()->Commit(true));
    // Any value other than 0 would do; opening has to set it back to 0.
    panel->ValueA = 4;
    Open();
    EXPECT_EQ(panel->ValueA, 0);
    EXPECT_FALSE(panel->MenuCursor->Reselect());
    EXPECT_EQ(panel->LevelRows[0]->Slider->value(), 150.0f) << "the slider stops at 150";
    EXPECT_EQ(Label(panel->LevelRows[0]), "160") << "the text shows the stored level";
    EXPECT_EQ(Label(panel->LevelRows[1]), std::to_string(Model()->Channel2Volume->Value()));
    EXPECT_EQ(panel->ChoiceRowA->OffButton->Label->color(), orvane::OnOffLabelColors::Highlighted);
    EXPECT_EQ(panel->SpeedRow->CurrentLevel, 3);
    EXPECT_TRUE(Highlighted(panel->SpeedRow->Buttons[2])) << "level 3's button";

    pad->buttonWest().Press();  // the reset input
    Player::Step();
    pad->buttonWest().Release();
    Player::Step();
    // The reset gives 100, vibration on and speed level 2, each different from what was set above,
    // so a row that was not refreshed would show.
    EXPECT_EQ(Label(panel->LevelRows[0]), "100");
    EXPECT_EQ(panel->ChoiceRowA->OnButton->Label->color(), orvane::OnOffLabelColors::Highlighted);
    EXPECT_EQ(panel->SpeedRow->CurrentLevel, 2);
    EXPECT_EQ(ReadBack()->Channel3Volume, 160) << "nothing is saved while the screen is open";

    panel->gameObject()->SetActive(false);
    EXPECT_TRUE(panel->MenuCursor->Reselect());
    // The commit runs on a worker, so the file is polled for up to 60 frames instead of being read
    // at once.
    ASSERT_TRUE(StepWithWorkersUntil([this] { return ReadBack()->Channel3Volume == 100; }, 60));
    EXPECT_EQ(Model()->StoredSave->Channel3Volume, 100);
}

TEST_F(OptionsScreenTest, RowKindsEnableTheirRowsAndOtherKindsNothing) {
    // The number picks the row: 0 is the first level row, 7 the choice row and 9 the speed row. 12
    // and -1 stand for none of these and must be accepted; -1 would lie outside the array if it
    // were used as an index unchecked.
    panel->SetRowEnabled(0, true);
    panel->SetRowEnabled(7, true);
    panel->SetRowEnabled(9, true);
    panel->SetRowEnabled(12, true);
    panel->SetRowEnabled(-1, true);
    EXPECT_TRUE(panel->LevelRows[0]->enabled());
    EXPECT_FALSE(panel->LevelRows[1]->enabled());
    EXPECT_TRUE(panel->ChoiceRowA->enabled());
    EXPECT_TRUE(panel->SpeedRow->enabled());
    panel->SetRowEnabled(9, false);
    EXPECT_FALSE(panel->SpeedRow->enabled());
}

TEST_F(OptionsScreenTest, TheCursorLightsItsRowShowsTheHintsAndKeepsTheRowInView) {
    Open();
    // Fourteen rows are listed although there are fifteen references, so positions in RowList and
    // RowRefs are not interchangeable.
    EXPECT_EQ(cursor->RowList.size(), 14u);
    EXPECT_EQ(cursor->RowList[6], cursor->RowRefs[14]->gameObject()) << "list row 6 is the fifteenth reference";
    EXPECT_FLOAT_EQ(cursor->RowHeight, 20.0f);
    EXPECT_TRUE(RowEnabled(0)) << "the default row is lit and enabled";

    // Moving has to disable the row left behind as well as enable the new one. The position worked
    // out below is 1 - 230 / 300, about 0.233, where 1 is the top.
    cursor->Select(cursor->RowList[10]);
    EXPECT_FALSE(RowEnabled(0));
    EXPECT_TRUE(RowEnabled(10));
    EXPECT_EQ(cursor->CurrentRow, cursor->RowRefs[10]);
    EXPECT_TRUE(cursor->HintA->activeSelf());
    EXPECT_TRUE(cursor->HintB->activeSelf());
    // Row 10's bottom (11 * 25 + 5 = 280) at the bottom of the 50 high view over 14 * 25 = 350.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - (280.0f - 50.0f) / 300.0f, 1e-5f);

    // The hints are switched independently: row 10 shows both, row 3 shows B alone and row 6 shows
    // A alone.
    cursor->Select(cursor->RowList[3]);
    EXPECT_FALSE(cursor->HintA->activeSelf());
    EXPECT_TRUE(cursor->HintB->activeSelf()) << "B stays";
    cursor->Select(cursor->RowList[6]);
    EXPECT_TRUE(cursor->HintA->activeSelf());
    EXPECT_FALSE(cursor->HintB->activeSelf());

    // Row 6 is current before this, so the fallback has to disable it, hide hint A and scroll back
    // to the top.
    cursor->Select(GameObject::Create("Elsewhere"));
    EXPECT_EQ(cursor->CurrentRowIndex, 0) << "an item that is no row makes row 0 current";
    EXPECT_FALSE(RowEnabled(6));
    EXPECT_FALSE(cursor->HintA->activeSelf());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    cursor->gameObject()->SetActive(false);
    EXPECT_FALSE(RowEnabled(0)) << "closing disables the row";
}

TEST_F(OptionsScreenTest, NoScrollRangeLeavesThePosition) {
    // The view as high as the fourteen rows: no range, and a far row would divide by it.
    ui::EnsureRectTransform(scroll->gameObjectPtr())->set_sizeDelta({100.0f, 350.0f});
    // Called directly because this test does not open the screen, and ScrollToRow works with the
    // rows collected here.
    cursor->BuildRows();
    scroll->set_verticalNormalizedPosition(0.4f);
    // Read back instead of assuming 0.4, since a view without a range may report another position
    // than the one set.
    const float before = scroll->verticalNormalizedPosition();
    // The first row, the last of the fourteen and a number past the end. With view and content
    // both 350 high the divisor of the scroll formula is 0, and the position must stay as it was.
    for (int row : {0, 13, 20}) {
        cursor->ScrollToRow(row);
        EXPECT_EQ(scroll->verticalNormalizedPosition(), before) << row;
    }
}

TEST(OptionValuesTest, SpeedLevelsMapToSeconds) {
    // Levels 1 to 3 halve the time from 3 to 0.75 seconds, level 0 gives -1, and numbers outside 0
    // to 3 give 1. The values are exact in binary, so comparing floats for equality is sound here.
    const std::vector<std::pair<int, float>> cases{{0, -1.0f}, {1, 3.0f}, {2, 1.5f}, {3, 0.75f}, {4, 1.0f}, {-1, 1.0f}};
    for (const auto& [level, seconds] : cases) EXPECT_EQ(orvane::OptionValues::SpeedLevelToSeconds(level), seconds) << level;
}

TEST_F(OptionsScreenTest, TheLevelPanelTruncatesAndShowsFiveLevels) {
    ASSERT_TRUE(Model()->Commit(true));
    auto levels = GameObject::Create("Levels")->AddComponent<orvane::LevelSettingsPanel>();
    // The upper limit is raised to 150 so that levels such as 99 fit on the slider.
    for (auto& slider : levels->Sliders) {
        slider = GameObject::Create("LevelSlider")->AddComponent<ui::Slider>();
        slider->set_maxValue(150.0f);
    }
    // Level 1 is channel 3 and level 6 is channel 9. 99.9 becomes 99 and 12.5 becomes 12, cut and
    // not rounded.
    levels->SetLevel1(99.9f);
    levels->SetLevel6(12.5f);
    EXPECT_EQ(Model()->Channel3Volume->Value(), 99);
    EXPECT_EQ(Model()->Channel9Volume->Value(), 12);
    // The setters wrote the model; Refresh carries it to the sliders. The fifth slider shows
    // channel 1, and the sixth level is checked in the model alone.
    levels->Refresh();
    EXPECT_EQ(levels->Sliders[0]->value(), 99.0f);
    EXPECT_EQ(levels->Sliders[4]->value(), static_cast<float>(Model()->Channel1Volume->Value()));
    levels->CommitInBackground();
    ASSERT_TRUE(StepWithWorkersUntil([this] { return ReadBack()->Channel9Volume == 12; }, 60));
}

// Content fills the screen: the cursor's fifteen row references and the panel's six level rows (lists
// of at most that many), and a slider's value-change calls reach the volume handler, which writes
// the model.
TEST_F(OptionsScreenTest, TheScreenAndItsSlidersAreFilledFromContent) {
    // Builds the same small prefab around a given RowRefs list, so the valid and the overlong list
    // differ in nothing else. Components refer to one another by id: the slider (12) calls the
    // volume panel (2), and the options panel (4) points to the cursor (3).
    const auto parse = [](const std::string& refs) {
        return engine::PrefabFile::Parse(R"({"root": {"id": 1, "name": "Options", "components": [
            {"type": "VolumeSliderPanel", "id": 2},
            {"type": "OptionsCursor", "id": 3, "enabled": false, "fields": {"RowRefs": )" + refs + R"(}},
            {"type": "OptionsPanel", "id": 4, "enabled": false, "fields": {"LevelRows": [{"ref": 11}], "Cursor": {"ref": 3}}}],
          "children": [{"id": 5, "name": "Row", "components": [
            {"type": "CursorTargetHighlight", "id": 10},
            {"type": "OptionRowRepeat", "id": 11, "enabled": false, "fields": {"Slider": {"ref": 12}}},
            {"type": "Slider", "id": 12, "fields": {"maxValue": 150, "wholeNumbers": true,
              "onValueChanged": [{"target": {"ref": 2}, "method": "OnChannel3Changed"}]}}]}]}})",
                                         "options.prefab.json");
    };
    // Covers a null entry, which leaves its slot empty, and one component named twice, which fills
    // both slots.
    const auto parsed = parse(R"([{"ref": 10}, null, {"ref": 10}])");
    ASSERT_TRUE(parsed.prefab && parsed.report.ok());
    const auto object = engine::Object::Instantiate(Ref<GameObject>(parsed.prefab.get()));
    const auto cursor = object->GetComponent<OptionsCursor>();
    const auto panel = object->GetComponent<OptionsPanel>();
    const auto row = object->GetComponentInChildren<orvane::CursorTargetHighlight>();
    // The row compared with belongs to the instantiated object, so this also shows that references
    // lead into the copy and not back to the prefab.
    EXPECT_EQ(cursor->RowRefs[0], row);
    EXPECT_FALSE(cursor->RowRefs[1]);
    EXPECT_EQ(cursor->RowRefs[2], row);
    EXPECT_FALSE(cursor->RowRefs[14]) << "references the list leaves out stay empty";
    EXPECT_EQ(panel->LevelRows[0], object->GetComponentInChildren<orvane::OptionRowRepeat>(true));
    EXPECT_EQ(panel->Cursor, cursor);

    // No listener is added in code; the value reaches the model through the call written in the
    // content.
    object->GetComponentInChildren<ui::Slider>()->set_value(42.0f);
    EXPECT_EQ(Model()->Channel3Volume->Value(), 42);

    // One more than the fifteen slots. The parse has to report it instead of dropping the surplus
    // entry.
    std::string sixteen = "[";
    for (int i = 0; i < 16; ++i) sixteen += std::string(i ? ", " : "") + R"({"ref": 10})";
    EXPECT_FALSE(parse(sixteen + "]").report.ok()) << "more references than the cursor has";
}


// The level panel from content: its sliders and the calls of a slider's value change (the level, then
// the commit), and a refresh sent by a button's call.
TEST_F(OptionsScreenTest, TheLevelPanelIsFilledAndDrivenFromContent) {
    ASSERT_TRUE(Model()->Commit(true));
    // The order of the two calls matters: SetLevel3 writes the model first and CommitInBackground
    // then saves it. The other way round, the commit would start with the old level.
    const auto parsed = engine::PrefabFile::Parse(R"({"root": {"id": 1, "name": "Levels", "components": [
        {"type": "LevelSettingsPanel", "id": 2, "fields": {"Sliders": [{"ref": 11}, null, {"ref": 11}]}}],
      "children": [{"id": 5, "name": "Slider", "components": [
        {"type": "Slider", "id": 11, "fields": {"maxValue": 150, "onValueChanged": [
          {"target": {"ref": 2}, "method": "SetLevel3"}, {"target": {"ref": 2}, "method": "CommitInBackground"}]}}]}]}})",
                                                  "levels.prefab.json");
    ASSERT_TRUE(parsed.prefab && parsed.report.ok()) << (parsed.report.errors.empty() ? "" : parsed.report.errors[0]);
    const auto object = engine::Object::Instantiate(Ref<GameObject>(parsed.prefab.get()));
    const auto levels = object->GetComponent<orvane::LevelSettingsPanel>();
    const auto slider = object->GetComponentInChildren<ui::Slider>();
    EXPECT_EQ(levels->Sliders[0], slider);
    EXPECT_FALSE(levels->Sliders[1]);
    // SetLevel3 writes channel 6, and 77.5 is cut to 77. Finding 77 in the file as well shows that
    // the second call ran.
    slider->set_value(77.5f);
    EXPECT_EQ(Model()->Channel6Volume->Value(), 77);
    ASSERT_TRUE(StepWithWorkersUntil([this] { return ReadBack()->Channel6Volume == 77; }, 60));
    // Differs from the 77 the slider stands at, so the check below needs a Refresh that really
    // ran.
    Model()->Channel3Volume->SetValue(12);
    // Sends the method by name, as a call from content does; the asserted result shows that the
    // panel accepted it.
    ASSERT_TRUE(object->GetComponent<orvane::LevelSettingsPanel>()->ReceiveMessage("Refresh", {}));
    EXPECT_EQ(slider->value(), 12.0f) << "the first slider shows the first level";
}

}  // namespace options_screen_test
