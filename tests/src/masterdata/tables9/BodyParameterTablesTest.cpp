/*
 * Checks how a body's parameter rows are found and turned into figures. Rows written as JSON go
 * into a t9::Tables fixture, whose host is built at the first Host() call from the tables added so
 * far, so the Add calls come first. ParamaterGroup::Select then picks a row by group and
 * milestone, Resolve follows its three ids to the basic, sub and soul rows, and Compute joins a
 * base, the basic values and the rates into four figures. A lookup that finds nothing is expected
 * to give an empty row that reads as zero, which carries through to the figures.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "masterdata/tables/BodyBasicParamater.h"
#include "masterdata/tables/BodySubParamater.h"
#include "masterdata/tables/ParamaterGroup.h"
#include "masterdata/tables/SoulParamater.h"

using namespace orvane;

namespace {

// Group 1 has rows for stages 1 to 3 and 9; stage 2 twice (the first counts).
void AddGroup(t9::Tables& tables) {
    // Row 2 has stage 2 but belongs to group 2 and stands before group 1's stage 2 rows, so a
    // lookup by stage alone would return Id 2 instead of 3. Fields left out of the JSON take the
    // schema's default.
    tables
        .Add("ParamaterGroup", R"([
            {"Id": 1, "GroupId": 1, "Stage": 1, "BasicParamaterId": 11, "SubParamaterId": 1, "SoulParamaterId": 1},
            {"Id": 2, "GroupId": 2, "Stage": 2, "BasicParamaterId": 99, "SubParamaterId": 9, "SoulParamaterId": 9},
            {"Id": 3, "GroupId": 1, "Stage": 2, "BasicParamaterId": 12, "SubParamaterId": 1, "SoulParamaterId": 2},
            {"Id": 4, "GroupId": 1, "Stage": 2, "BasicParamaterId": 13, "SubParamaterId": 1, "SoulParamaterId": 1},
            {"Id": 5, "GroupId": 1, "Stage": 3, "BasicParamaterId": 13, "SubParamaterId": 1, "SoulParamaterId": 1},
            {"Id": 6, "GroupId": 1, "Stage": 9, "BasicParamaterId": 19, "SubParamaterId": 1, "SoulParamaterId": 2}])")
        .Add("BodyBasicParamater", R"([{"Id": 11, "Life": 10}, {"Id": 12, "Life": 20}, {"Id": 13, "Life": 30},
                                       {"Id": 19, "Life": 90, "Stamina": 1, "Strength": 2, "Trunk": 3}])")
        .Add("BodySubParamater", R"([{"Id": 1, "GaugeMax": 100, "StatusValueA": 1.5, "StatusValueB": 2.5}])")
        .Add("SoulParamater", R"([{"Id": 1, "LifeRate": 100}, {"Id": 2, "LifeRate": 150, "StaminaRate": 50,
                                   "StrengthRate": 50, "TrunkRate": 200}])");
}

}  // namespace

TEST(ParamaterGroup, TheFirstRowOfTheGroupAtTheMilestoneStageIsSelected) {
    t9::Tables tables;
    AddGroup(tables);
    const MasterDataHost& host = tables.Host();
    struct Case {
        int32_t milestone;
        int32_t id;
    };
    // Stage 2 has two rows: the first in table order; 12 and above read stage 9; stage 4 has none.
    for (Case c : {Case{1, 1}, Case{2, 3}, Case{3, 5}, Case{9, 6}, Case{12, 6}, Case{4, 0}}) {
        SCOPED_TRACE(c.milestone);
        const ParamaterGroup pg = ParamaterGroup::Select(host, 1, c.milestone);
        EXPECT_EQ(pg->Id(), c.id);
    }
    // Milestone 12 reads stage 9, and group 2 has a row for stage 2 alone, so the result is the
    // empty row with Id 0.
    EXPECT_EQ(ParamaterGroup::Select(host, 2, 12)->Id(), 0);

    const ParamaterGroup::Rows rows = ParamaterGroup::Select(host, 1, 12).Resolve(host);
    EXPECT_EQ(rows.Basic->Life(), 90);
    EXPECT_EQ(rows.Sub->GaugeMax(), 100);
    // The sub row stores two values but three are handed out: the third repeats StatusValueA, here
    // 1.5.
    EXPECT_EQ(rows.Sub.NewStatusValues(), (std::array<float, 3>{1.5f, 2.5f, 1.5f}));
    EXPECT_EQ(rows.Soul->LifeRate(), 150);
}

TEST(ParamaterGroup, AStageWithoutRowGivesZeroBasicValuesRatesAndFigures) {
    t9::Tables tables;
    AddGroup(tables);
    const MasterDataHost& host = tables.Host();
    const ParamaterGroup::Rows rows = ParamaterGroup::Select(host, 1, 4).Resolve(host);
    // The rows have no buffer behind them, yet the reads below must still work and give 0.
    EXPECT_FALSE(rows.Basic.HasBuffer() || rows.Sub.HasBuffer() || rows.Soul.HasBuffer());
    EXPECT_EQ(rows.Basic->Life() + rows.Sub->GaugeMax() + rows.Soul->LifeRate() + rows.Soul->TrunkRate(), 0);
    EXPECT_EQ(rows.Sub.NewStatusValues(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    // The bases are 100 on purpose: the missing soul row reads as rate 0, and (100 + 0) at rate 0
    // is 0, so the base does not show through.
    EXPECT_EQ(rows.Soul.Compute({100, 100, 100, 100}, rows.Basic), (SoulParamater::Figures{0, 0, 0, 0}));
}

TEST(SoulParamater, FiguresAreComputedInSinglePrecisionAndRoundedHalfToEven) {
    struct Case {
        int32_t base;
        int32_t basic;
        int32_t rate;
        int32_t figure;
    };
    for (Case c : {Case{7, 0, 150, 10},    // exactly 10.5
                   Case{3, 0, 50, 2},      // exactly 1.5
                   Case{25, 0, 50, 12},    // exactly 12.5
                   Case{9, 0, 150, 13},    // just below 13.5 in single precision
                   Case{15, 0, 50, 7},     // just below 7.5
                   Case{4, 3, 100, 7},     // the basic value adds before the rate
                   Case{100, -40, 0, 0}})  // rate 0
    {
        SCOPED_TRACE(testing::Message() << c.base << "+" << c.basic << " at " << c.rate);
        EXPECT_EQ(SoulParamater::Figure(c.base, c.basic, c.rate), c.figure);
    }
    // Out-of-range products saturate instead of overflowing.
    EXPECT_EQ(SoulParamater::Figure(2000000000, 0, 1000), INT32_MAX);
}

TEST(SoulParamater, EachFigureTakesItsOwnRateAndBasicValue) {
    t9::Tables tables;
    AddGroup(tables);
    const MasterDataHost& host = tables.Host();
    // Stage 9 leads to basic row 19 and soul row 2. The basic values 90, 1, 2 and 3 all differ, so
    // pairing a base with the wrong one changes a figure.
    const ParamaterGroup::Rows rows = ParamaterGroup::Select(host, 1, 9).Resolve(host);
    // Life (10+90)*1.5, Stamina (20+1)*0.5 = 10.5 -> 10, Strength (30+2)*0.5, Trunk (40+3)*2.
    EXPECT_EQ(rows.Soul.Compute({10, 20, 30, 40}, rows.Basic), (SoulParamater::Figures{150, 10, 16, 86}));
}
