// Every record kind's text from a play record whose fields all differ, kinds outside the table, and
// the default text of the record's real numbers.
#include "ui/menu/rows/PlayRecordLabel.h"

#include "foundation/state/GameState.h"
#include "masterdata/tables/special_skill.h"
#include "save/PlayRecordService.h"

#include "src/ui/menu/MenuContentFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orvane {
namespace play_record_label_test {

// Checks the text a PlayRecordLabel shows for each record kind, and how it writes real numbers.
// The fixture fills the global play record, kill counts and minigame record with values that tell
// the fields apart, so a label reading the wrong field shows a wrong number. Names come from a
// replaced lookup that puts the kind of name before its key, which reveals both in the text. The
// label is created inactive: Show is called on it directly, and activating it lets its own start
// run.
class PlayRecordLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skill row links id 8 to a name key. The expected text "skill Shockwave" therefore
        // needs the row to be found from the counted id, not the id used as the key.
        masterdata::special_skillT skill;
        skill.Id = 8, skill.NameKey = "Shockwave";
        content.Rows<special_skill>({skill});
        content.Start();
        // The enum value indexes the prefixes, so their order must match NameKind: item, food,
        // character, skill.
        PlayRecordService::SetNameLookup([](PlayRecordService::NameKind kind, const std::string& key) {
            static const char* const prefixes[] = {"item ", "food ", "chara ", "skill "};
            return prefixes[static_cast<int>(kind)] + key;
        });

        PlayRecordT& r = *GameState::PlayRecords.Record();
        r.FloatValue0 = 3723.5f, r.HitsTakenWeight = 1.5f;
        // Field n (2 to 21, 26) holds 100 + n.
        int32_t* fields[] = {&r.DefeatCount,        &r.DefeatCountKindGroupA, &r.DefeatCountKindGroupB,
                             &r.DefeatCountKindGroupC, &r.DefeatCountKindGroupD, &r.DefeatCountKindGroupE,
                             &r.DefeatCountKind7,   &r.DefeatCountKind8,      &r.TransitionCount,
                             &r.IntValue11,         &r.IntValue12,            &r.IntValue13,
                             &r.IntValue14,         &r.IntValue15,            &r.IntValue16,
                             &r.BrokenObjectCount,  &r.MoneyEarned,           &r.CycleAdvanceCount,
                             &r.IntValue20,         &r.BodySwitchCount};
        // The list begins with field 2, hence the offset: n = 2 fills DefeatCount with 102, and n
        // = 21 fills BodySwitchCount with 121.
        for (int n = 2; n <= 21; ++n) *fields[n - 2] = 100 + n;
        r.IntValue26 = 126;
        // Items 4 and 5 tie at 9, which settles that the first of equal leaders is shown.
        r.ItemCounts = std::vector<ItemCountPairT>{ItemCountPairT{3, 1}, ItemCountPairT{4, 9}, ItemCountPairT{5, 9}};
        r.FoodCounts = std::vector<FoodCountPairT>{FoodCountPairT{21, 2}};
        r.SkillCounts = std::vector<SkillCountPairT>{SkillCountPairT{8, std::vector<int32_t>{5, 1}}};
        // Character 71 leads with 6 kills against 1 and comes second in the list, so taking the
        // first entry would fail.
        GameState::KillCounts = {CharaKillCountT{70, 1}, CharaKillCountT{71, 6}};
        GameState::RevExp.Count = 12, GameState::RevExp.Total = 345;

        auto object = engine::GameObject::Create("Record");
        // Kept inactive so that the label's start can't write a text before a test has chosen the
        // kind.
        object->SetActive(false);
        label = object->AddComponent<PlayRecordLabel>();
        label->Text = engine::GameObject::Create("Text")->AddComponent<ui::TMP_Text>();
    }

    menu_content_fixture::MenuContent content;
    engine::Ref<PlayRecordLabel> label;
};

TEST_F(PlayRecordLabelTest, EachKindShowsItsStatistic) {
    // Indexed by kind. The numbers lead back to the fields through 100 + n: kind 4 shows "119", so
    // it reads field 19, CycleAdvanceCount. No kind shows 112 or 113, the values of fields 12 and
    // 13.
    const std::string texts[PlayRecordLabel::KindCount] = {
        "item 4",  // the first of the two leading items
        "food 21", "chara 71", "skill Shockwave",
        "119", "121", "1.5" + std::string(PlayRecordLabel::WeightSuffix),
        "102", "103", "104", "105", "106", "107", "108", "109",  // kinds 7 to 14: fields 2 to 9
        "120", "3723.5", "118", "110", "111", "126",
        "114", "115", "116", "117",  // kinds 21 to 24: fields 14 to 17
        "12", "345",
    };
    // Runs from one below the table to one past its end, so both bounds are covered.
    for (int kind = -1; kind <= PlayRecordLabel::KindCount; ++kind) {
        SCOPED_TRACE(kind);
        // Reset in each round, so that an unchanged text can be told from one that was written.
        label->Text->set_text("before");
        label->Show(kind);
        const bool listed = kind >= 0 && kind < PlayRecordLabel::KindCount;
        EXPECT_EQ(label->Text->text(), listed ? texts[kind] : "before") << "a kind outside the table leaves the text";
    }

    // The last round left "before" in the text, so the "12" can come only from the label's start
    // after activation.
    label->Kind = 25;
    label->gameObject()->SetActive(true);
    engine::Player::Step();
    EXPECT_EQ(label->Text->text(), "12") << "start shows the label's own kind";
}

TEST(PlayRecordLabelReal, RealsReadAsTheRuntimeWritesThemByDefault) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation holds from 0.0001 up to below 1e9; outside that the exponent form has a sign
    // and at least two digits. Digits are the shortest that identify the float: 123456789 is
    // stored as 123456792, for which 1.2345679 times 10^8 is enough, so the text is "123456790".
    // Negative zero keeps its sign.
    const Case cases[] = {
        {0.0f, "0"},          {-0.0f, "-0"},         {1.5f, "1.5"},          {0.1f, "0.1"},
        {0.3f, "0.3"},        {100.0f, "100"},       {3723.5f, "3723.5"},    {1e8f, "100000000"},
        {123456789.0f, "123456790"}, {1e9f, "1E+09"}, {1.25e10f, "1.25E+10"}, {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},  {-2.5f, "-2.5"},       {3.4028235e38f, "3.4028235E+38"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayRecordLabel::FormatReal(c.value), c.text) << c.text;
    // Values that aren't finite are written as words, not digits.
    EXPECT_EQ(PlayRecordLabel::FormatReal(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(PlayRecordLabel::FormatReal(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

}  // namespace play_record_label_test
}  // namespace orvane
