// A slot row over string tables of the project locale: the progress label's cases as a table, the
// first-row look, the badge (and a mode level outside the badges), clicks of filled, empty and
// refilled rows, one report per click however often a row is refreshed, and the navigation.
#include "ui/menu/save/SaveSlotButton.h"
#include "ui/menu/save/SaveSlotLabelTexts.h"
#include "ui/menu/save/SaveSlotSummary.h"

#include "presentation/records/ModeLevelSettings.h"
#include "ui/info/text/MenuTextKeys.h"

#include "src/ui/menu/MenuContentFixture.h"
#include "support/UiObjects.h"

#include "engine/core/GameObject.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace save_slot_button_test {

using engine::GameObject;
using engine::Ref;
using orvane::SaveSlotButton;
using orvane::SaveSlotLabelTexts;
using orvane::SaveSlotSummary;

// Checks one row of the save list on hand-built UI objects, with every text looked up in string
// tables that the fixture registers. SetUp fills the tables and starts the content before a test
// makes a row, MakeRow wires the row's references, and Summary gives the save data that goes into
// it. One test calls the static label builder alone; the others run Setup, SetupFilled,
// SetupEmpty, Clear or SetNavigation and then read the widgets, the button's event or its links.
std::string S(std::string_view text) { return std::string(text); }

// Expected wherever a table gives no usable text, both for a key that is missing and for an entry
// whose text is empty.
const std::string Placeholder = S(orvane::MenuTextKeys::MissingTextFallback);

class SaveSlotButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        using T = SaveSlotLabelTexts;
        // Days and periods share this table. It stops at Day2, so the label case with day 7 finds
        // no entry.
        content.Table(S(T::DayTimeTable), {{S(T::SpecialKey), "Epilogue"},
                                           {"Day1", "Day 1"},
                                           {"Day2", "Day 2"},
                                           {S(T::NoPeriodKey), "-"},
                                           {S(T::FirstPeriodKey), "Morning"},
                                           {S(T::SecondPeriodKey), "Evening"}});
        // Chapter4 is present but empty, which must look the same in a label as a missing key.
        content.Table(S(T::ChapterTable), {{"Chapter3", "Chapter 3"}, {"Chapter4", ""}});
        // Area 12 is the one in Summary; the label case with map 99 relies on there being no other
        // entry.
        content.Table(S(T::AreaTable), {{"12", "Harbour"}});
        // Level0 belongs to the default Summary and Level3 to the badge test, which expects
        // "Hard".
        content.Table(S(orvane::ModeLevelSettings::LabelTable), {{"Level0", "Easy"}, {"Level3", "Hard"}});
        // Starts the content once its tables are in place, so a further table belongs above this
        // line.
        content.Start();
        // Held by the fixture because MakeRow hands the sprites a raw pointer to it. Its 8 by 8
        // size matches the sprite rectangle.
        texture = engine::Object::New<engine::Texture2D>(8, 8);
    }

    // Every widget except the button sits on an object of its own, so a test can tell which one
    // was hidden without the row or its neighbours going with it.
    Ref<SaveSlotButton> MakeRow() {
        auto object = testsupport::UiObject("Row");
        auto row = object->AddComponent<SaveSlotButton>();
        row->Button = object->AddComponent<ui::Button>();
        row->FirstRowBackground = testsupport::UiObject("First")->AddComponent<ui::Image>();
        row->OtherRowBackground = testsupport::UiObject("Other")->AddComponent<ui::Image>();
        row->LabelText = testsupport::UiObject("Label")->AddComponent<ui::TMP_Text>();
        row->PlayTimeText = testsupport::UiObject("PlayTime")->AddComponent<ui::TMP_Text>();
        row->DateText = testsupport::UiObject("Date")->AddComponent<ui::TMP_Text>();
        row->CompletionMark = GameObject::Create("Mark");
        row->LanguageIcon = testsupport::UiObject("Icon")->AddComponent<ui::Image>();
        row->LanguageLabel = testsupport::UiObject("Level")->AddComponent<ui::TMP_Text>();
        // Four icons make 0 to 3 the levels with a badge, which is why the badge test tries -1 and
        // 4 as the nearest values outside. The sprites share a texture but are separate objects,
        // so comparing pointers shows which one was picked.
        for (int i = 0; i < 4; ++i)
            row->LanguageIcons.push_back(engine::Sprite::Create(texture.get(), engine::Rect(0, 0, 8, 8), {0.5f, 0.5f}));
        return row;
    }
    // Day 2, counter 1 and map 12 give the label "Day 2 Morning / Harbour". The level feeds the
    // badge and leaves that label alone, so tests can vary it and expect the same text.
    static SaveSlotSummary Summary(int32_t level = 0) {
        SaveSlotSummary summary;
        summary.DayText = "2";
        summary.HalfDayCounter = 1;
        summary.MapIdText = "12";
        summary.DateText = "05/06/2026 10:00:00";
        summary.PlayTimeText = "1:02:03";
        summary.CompletionFlag = true;
        summary.LanguageIndex = level;
        return summary;
    }
    // Invokes the click event itself, with no pointer input or frame step; the listeners have run
    // when it returns.
    static void Click(const Ref<SaveSlotButton>& row) { row->Button->onClick().Invoke(); }

    menu_content_fixture::MenuContent content;
    Ref<engine::Texture2D> texture;
};

TEST_F(SaveSlotButtonTest, TheProgressLabelJoinsItsPieces) {
    // The day is text, as in the summary, so that cases can pass something that is no number. An
    // empty map stands for a save without an area.
    struct Case {
        int32_t mode;
        const char* day;
        int32_t halfDay;
        std::optional<std::string> map;
        std::string label;
    };
    // Mode 9999 adds no chapter part, while mode 3 looks up Chapter3 and puts "Chapter 3 / " in
    // front. Counters 1 and 3 give Morning, 2 gives Evening, and 0 and -1 give the dash. A missing
    // map still leaves the separator at the end.
    const std::vector<Case> cases = {
        {10, "5", 3, "12", "Epilogue"},                                // the special mode alone
        {9999, "0", 3, "12", "Day 1 Morning / Harbour"},               // day 0 is written as day 1
        {9999, "2", 0, "12", "Day 2 - / Harbour"},                     // no period
        {9999, "2", 2, "12", "Day 2 Evening / Harbour"},
        {9999, "2", 1, std::nullopt, "Day 2 Morning / "},              // no area: ends with the separator
        {3, "2", 1, "12", "Chapter 3 / Day 2 Morning / Harbour"},
        {4, "2", 1, "12", Placeholder + " / Day 2 Morning / Harbour"},  // an empty entry
        {9999, "7", -1, "99", Placeholder + " - / " + Placeholder},    // missing day and area entries
        {9999, "x", 1, "12", "Day 1 Morning / Harbour"},               // not a number: day 1
    };
    // Three cases share mode 9999 and day 2, so a failure among them is told apart by the expected
    // label, not by the printed mode and day.
    for (const Case& c : cases)
        EXPECT_EQ(SaveSlotButton::BuildLabel(c.mode, c.day, c.halfDay, c.map), c.label) << c.mode << " " << c.day;
}

TEST_F(SaveSlotButtonTest, AFilledRowShowsItsSummaryAndBadgeAndTheEmptyLookHidesThem) {
    auto row = MakeRow();
    // No callback is needed, as this test never clicks. Level 3 picks the last icon, label and
    // colour, so an index that is off by one shows up.
    row->Setup(0, nullptr, true, Summary(3), true);
    EXPECT_TRUE(row->FirstRowBackground->gameObject()->activeSelf());
    EXPECT_FALSE(row->OtherRowBackground->gameObject()->activeSelf());
    // The button must tint the background that is visible; pointing at the hidden one would leave
    // the row without any highlight.
    EXPECT_EQ(row->Button->targetGraphic().get(), row->FirstRowBackground.get());
    EXPECT_EQ(row->LabelText->text(), "Day 2 Morning / Harbour");
    EXPECT_EQ(row->DateText->text(), "05/06/2026 10:00:00");
    EXPECT_EQ(row->PlayTimeText->text(), "1:02:03");
    EXPECT_TRUE(row->CompletionMark->activeSelf());
    EXPECT_TRUE(row->LanguageIcon->enabled());
    EXPECT_EQ(row->LanguageIcon->sprite().get(), row->LanguageIcons[3].get());
    EXPECT_EQ(row->LanguageLabel->text(), "Hard");
    EXPECT_EQ(row->LanguageLabel->color(), row->LanguageColours[3]);
    EXPECT_TRUE(row->IsFilled());

    // Clearing also takes away the first-row look, although the row was set up as slot 0.
    row->Clear();
    EXPECT_FALSE(row->FirstRowBackground->gameObject()->activeSelf());
    EXPECT_TRUE(row->OtherRowBackground->gameObject()->activeSelf());
    EXPECT_EQ(row->LabelText->text(), "");
    // The widgets are hidden in different ways: the label is emptied, the play time and the mark
    // have their objects deactivated, and the badge parts are disabled as components.
    EXPECT_FALSE(row->PlayTimeText->gameObject()->activeSelf());
    EXPECT_FALSE(row->CompletionMark->activeSelf());
    EXPECT_FALSE(row->LanguageIcon->enabled());
    EXPECT_FALSE(row->LanguageLabel->enabled());
    EXPECT_FALSE(row->IsFilled());

    // A mode level no badge stands for (a save from elsewhere) shows no badge.
    for (int32_t level : {-1, 4, 1000}) {
        // SetupFilled takes the summary first and the slot last, unlike Setup. The label is
        // checked as well, to show that an unknown level drops the badge and nothing else.
        row->SetupFilled(Summary(level), nullptr, 1);
        EXPECT_FALSE(row->LanguageIcon->enabled()) << level;
        EXPECT_FALSE(row->LanguageLabel->enabled()) << level;
        EXPECT_EQ(row->LabelText->text(), "Day 2 Morning / Harbour");
    }
}

TEST_F(SaveSlotButtonTest, ClicksReportTheSlotOncePerClick) {
    std::vector<int32_t> chosen;
    // Writes into the local vector by reference, so the steps below clear that vector and keep
    // using the same callback.
    auto report = [&](int32_t slot) { chosen.push_back(slot); };

    // The save list's filled slot 0 never reacts; its filled slot 2 does.
    auto first = MakeRow();
    first->Setup(0, report, true, Summary(), false);
    auto third = MakeRow();
    third->Setup(2, report, false, Summary(), false);
    // Both rows are clicked before the check, so a report from slot 0 would show up as {0, 2}.
    Click(first);
    Click(third);
    EXPECT_EQ(chosen, (std::vector<int32_t>{2}));

    // An empty row without a callback ignores clicks; refilled with one it reports to it.
    chosen.clear();
    auto empty = MakeRow();
    empty->SetupEmpty(4, nullptr);
    Click(empty);
    EXPECT_TRUE(chosen.empty());
    // The row had no listener until now; the first callback it is given arrives together with slot
    // 4.
    empty->SetupFilled(Summary(), report, 4);
    Click(empty);
    EXPECT_EQ(chosen, (std::vector<int32_t>{4}));

    // However often a row is refreshed, a click reports once, to the latest callback.
    chosen.clear();
    // With the refill above this makes six set-ups with a callback, which must still leave a
    // single listener.
    for (int i = 0; i < 5; ++i) empty->SetupFilled(Summary(), report, 4);
    Click(empty);
    EXPECT_EQ(chosen, (std::vector<int32_t>{4}));
    EXPECT_EQ(empty->Button->onClick().runtimeListenerCount(), 1);
    // A set-up without a callback keeps the one it has.
    empty->SetupFilled(Summary(), nullptr, 0);
    // The slot 0 passed in between must not stick: the next click reports 4 again. The vector is
    // not cleared here, so its first 4 comes from the previous click.
    empty->SetupEmpty(4, nullptr);
    Click(empty);
    EXPECT_EQ(chosen, (std::vector<int32_t>{4, 4}));

    // A row whose button has a listener wired in content takes none from a refill.
    chosen.clear();
    auto wired = MakeRow();
    int wiredCalls = 0;
    // Stands in for a listener set up in the scene data. Its own count shows that the click did
    // arrive, so the empty report list means that the refill added nothing.
    wired->Button->onClick().AddPersistentListener([&] { ++wiredCalls; }, "OnClick");
    wired->SetupFilled(Summary(), report, 6);
    Click(wired);
    EXPECT_EQ(wiredCalls, 1);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(SaveSlotButtonTest, NavigationLinksOnlyTheNeighboursThatExist) {
    auto top = MakeRow();
    auto middle = MakeRow();
    auto bottom = MakeRow();
    ui::Navigation before = middle->Button->navigation();
    // A left link set beforehand shows that SetNavigation rewrites the up and down links and the
    // mode but keeps the other directions.
    before.selectOnLeft = bottom->Button;
    middle->Button->set_navigation(before);
    middle->SetNavigation(top, bottom);
    // The top row has no neighbour above, so its up link must stay empty while its down link is
    // set.
    top->SetNavigation(nullptr, middle);
    EXPECT_EQ(middle->Button->navigation().mode, ui::Navigation::Mode::Explicit);
    EXPECT_EQ(middle->Button->navigation().selectOnUp.get(), top->Button.get());
    EXPECT_EQ(middle->Button->navigation().selectOnDown.get(), bottom->Button.get());
    EXPECT_EQ(middle->Button->navigation().selectOnLeft.get(), bottom->Button.get());
    EXPECT_FALSE(top->Button->navigation().selectOnUp);
    EXPECT_EQ(top->Button->navigation().selectOnDown.get(), middle->Button.get());
}

}  // namespace save_slot_button_test
