/*
 * Checks soul skills and soul growth against small tables. Learned skills are a bit mask over
 * kinds: SoulSkill reads a kind's value when its bit is set, and maps a type code to one kind in
 * each of two families. SoulGrowth finds figures by level and by separate Strength and Trunk
 * steps, runs through the level-ups that an amount of experience allows, and decides whether the
 * growth badge shows. Figures without a row count as 0, so a gap in a table does not stop a run.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "masterdata/tables/SoulGrowth.h"
#include "masterdata/tables/SoulSkill.h"

using namespace orvane;

namespace {

std::vector<int32_t> Ids(const std::vector<SoulSkill>& rows) {
    std::vector<int32_t> ids;
    for (const SoulSkill& row : rows) ids.push_back(row->Id());
    return ids;
}

// Levels 1 to 4 (the last row says 4 although a row of level 6 comes first); level 3 has no figure rows.
void AddLevels(t9::Tables& tables) {
    // In the Strength and Trunk tables, Level is the step, with its own Cost, and both end at step
    // 2. The row of level 6 asks for just 1 experience, so a run that went past the maximum level
    // would be noticed.
    tables
        .Add("SoulLevelGrowthData", R"([
            {"Id": 1, "Level": 1}, {"Id": 6, "Level": 6, "RequiredExperience": 1},
            {"Id": 2, "Level": 2, "RequiredExperience": 100, "GrowthPoints": 1},
            {"Id": 3, "Level": 3, "RequiredExperience": 200, "GrowthPoints": 2},
            {"Id": 4, "Level": 4, "RequiredExperience": 300, "GrowthPoints": 4}])")
        .Add("SoulLifeGrowthData", R"([{"Id": 1, "Level": 1, "Value": 10}, {"Id": 2, "Level": 2, "Value": 20},
                                       {"Id": 4, "Level": 4, "Value": 40}])")
        .Add("SoulStaminaGrowthData", R"([{"Id": 1, "Level": 1, "Value": 5}, {"Id": 2, "Level": 2, "Value": 6},
                                          {"Id": 4, "Level": 4, "Value": 8}])")
        .Add("SoulPurifiGrowthData", R"([{"Id": 1, "Level": 1, "Value": 1}, {"Id": 2, "Level": 2, "Value": 2},
                                         {"Id": 4, "Level": 4, "Value": 4}])")
        .Add("SoulStrengthGrowthData", R"([{"Id": 1, "Level": 1, "Value": 11}, {"Id": 2, "Level": 2, "Cost": 5, "Value": 12}])")
        .Add("SoulTrunkGrowthData", R"([{"Id": 1, "Level": 1, "Value": 21}, {"Id": 2, "Level": 2, "Cost": 0, "Value": 22}])");
}

}  // namespace

TEST(SoulSkill, AKindContributesTheValueOfItsFirstRowOnlyWhenLearned) {
    t9::Tables tables;
    // Kind may be written as a name or as its number: PrimaryA is 1, so row 3 is a second row of
    // the same kind. Kind 0 and kind 3 stand for no single bit.
    tables.Add("SoulSkill", R"([{"Id": 1, "Kind": "PrimaryA", "Value": 3}, {"Id": 2, "Kind": "PrimaryE", "Value": 7},
                                {"Id": 3, "Kind": 1, "Value": 99}, {"Id": 4, "Kind": "SecondaryE", "Value": 11},
                                {"Id": 5, "Kind": 0, "Value": 5}, {"Id": 6, "Kind": 3, "Value": 6}])");
    const MasterDataHost& host = tables.Host();
    // Each bit is one learned kind; 8 is learned but has no row. When 2 is added further down,
    // both bits of 3 are set, and row 6 must still stay out of the list.
    const int32_t mask = 1 | 16 | 1024 | 8;
    EXPECT_EQ(SoulSkill::ValueOf(host, 1, mask), 3);  // the first row of kind 1
    EXPECT_EQ(SoulSkill::ValueOf(host, 1, 16), 0);    // not learned
    EXPECT_EQ(SoulSkill::ValueOf(host, 8, mask), 0);  // learned, no row
    struct Case {
        int32_t typeCode;
        int32_t first;
        int32_t second;
    };
    // Codes 1, 18 and 19 lead to kinds 16 and 1024, with values 7 and 11. Codes 4 and 15 lead to
    // kind 1 in the first family and get 3, the value of its first row and not 99.
    for (Case c : {Case{1, 7, 11}, Case{18, 7, 11}, Case{19, 7, 11}, Case{4, 3, 0}, Case{15, 3, 0}, Case{2, 0, 0},
                   Case{21, 0, 0}, Case{6, 0, 0}, Case{7, 0, 0}, Case{8, 0, 0}, Case{22, 0, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.typeCode);
        EXPECT_EQ(SoulSkill::FirstFamilyValue(host, c.typeCode, mask), c.first);
        EXPECT_EQ(SoulSkill::SecondFamilyValue(host, c.typeCode, mask), c.second);
    }
    // The kind lookups take no mask: they return the bit for a type code whether or not it has
    // been learned.
    EXPECT_EQ(SoulSkill::FirstFamilyKind(13), 4);
    EXPECT_EQ(SoulSkill::SecondFamilyKind(17), 128);
    EXPECT_EQ(SoulSkill::SecondFamilyKind(10), 512);

    // The page lists every row of a learned kind, both rows of kind 1; never kind 0 or the undeclared 3.
    EXPECT_EQ(Ids(SoulSkill::Learned(host, mask | 2)), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(SoulSkill::Learned(host, 0).empty());
}

TEST(SoulGrowth, SetUpFindsFiguresByLevelAndStep) {
    t9::Tables tables;
    AddLevels(tables);
    const MasterDataHost& host = tables.Host();
    EXPECT_EQ(SoulGrowth::MaxLevel(host), 4);  // the last row, not the largest level
    // Level 2 and Strength step 2 with Trunk step 1: Trunk gives 21 and not 22, which shows that
    // the two steps are looked up apart.
    const SoulGrowth::Figures f = SoulGrowth::At(host, 2, 2, 1);
    EXPECT_EQ(f.Life, 20);
    EXPECT_FLOAT_EQ(f.Stamina, 6.0f);
    EXPECT_EQ(f.Strength, 12);
    EXPECT_EQ(f.Trunk, 21);
    EXPECT_EQ(f.Purifi, 2);
    // Level 3 has no Life or Purifi row, and neither step table reaches step 3, so each of the
    // four figures falls back to 0.
    const SoulGrowth::Figures missing = SoulGrowth::At(host, 3, 3, 3);
    EXPECT_EQ(missing.Life + missing.Strength + missing.Trunk + missing.Purifi, 0);
}

TEST(SoulGrowth, ALevelUpRunGainsEveryLevelTheExperienceReaches) {
    t9::Tables tables;
    AddLevels(tables);
    const MasterDataHost& host = tables.Host();
    // Level 2 needs 100, so 99 is one short and the run is empty.
    EXPECT_TRUE(SoulGrowth::LevelUps(host, 1, 99).empty());
    // Exactly the required experience raises the level.
    auto one = SoulGrowth::LevelUps(host, 1, 100);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Level, 2);
    EXPECT_EQ(one[0].GrowthPoints, 1);
    EXPECT_EQ(one[0].Life, 20);

    // Three levels in one run, each with its own rows; level 3 has no figure rows.
    auto three = SoulGrowth::LevelUps(host, 1, 5000);
    // 5000 covers the 100, 200 and 300 of levels 2 to 4. The run ends at the maximum level 4, so
    // the row of level 6 plays no part.
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[1].Level, 3);
    EXPECT_EQ(three[1].GrowthPoints, 2);
    EXPECT_EQ(three[1].Life, 0);
    EXPECT_EQ(three[2].Level, 4);
    EXPECT_EQ(three[2].GrowthPoints, 4);
    EXPECT_EQ(three[2].Life, 40);
    EXPECT_FLOAT_EQ(three[2].Stamina, 8.0f);
    EXPECT_EQ(three[2].Purifi, 4);

    // At the maximum nothing more; the page shows 0 still needed.
    EXPECT_TRUE(SoulGrowth::LevelUps(host, 4, 5000).empty());
    EXPECT_EQ(SoulGrowth::ExperienceNeeded(host, 4, 5000), 0);
    // Level 3 needs 200 in total, and 200 - 150 leaves 50.
    EXPECT_EQ(SoulGrowth::ExperienceNeeded(host, 2, 150), 50);
}

TEST(SoulGrowth, AMissingLevelRowIsPassedWhateverTheExperience) {
    t9::Tables tables;
    tables.Add("SoulLevelGrowthData", R"([{"Id": 1, "Level": 1}, {"Id": 3, "Level": 3, "RequiredExperience": 50,
                                           "GrowthPoints": 2}])");
    auto ups = SoulGrowth::LevelUps(tables.Host(), 1, 0);
    // Level 2 has no row, so it is gained even at 0 experience, with 0 growth points. Level 3 has
    // one that asks for 50, which ends the run after one entry.
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].Level, 2);
    EXPECT_EQ(ups[0].GrowthPoints, 0);
}

TEST(SoulGrowth, TheBadgeShowsWhenTheNextStepIsAffordable) {
    t9::Tables tables;
    AddLevels(tables);
    const MasterDataHost& host = tables.Host();
    struct Case {
        int32_t points;
        int32_t strengthStep;
        int32_t trunkStep;
        bool shown;
    };
    // A step passed in is the current one, so the cost looked up is that of the next row. Points
    // equal to the cost are enough: 5 buys Strength step 2, 4 does not. One affordable step of the
    // two is sufficient, but with 0 points the badge stays hidden even for a free step.
    for (Case c : {Case{0, 1, 1, false},   // no points, even with a next Trunk step costing 0
                   Case{5, 1, 2, true},    // Strength step 2 costs 5; no Trunk row above step 2
                   Case{4, 1, 2, false},   // one point short
                   Case{1, 2, 1, true},    // Trunk step 2 costs 0
                   Case{9, 2, 2, false}})  // both at their last step
    {
        SCOPED_TRACE(testing::Message() << c.points << " " << c.strengthStep << " " << c.trunkStep);
        EXPECT_EQ(SoulGrowth::BadgeShown(host, c.points, c.strengthStep, c.trunkStep), c.shown);
    }
}
