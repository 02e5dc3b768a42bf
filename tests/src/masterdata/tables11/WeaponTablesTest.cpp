/*
 * Tests weapon rows, the correction ranges drawn for them and the passive skill query. Most rows
 * are built in memory with just the fields under test, so fields left unset show how defaults
 * read. The weapon tests cover numbered value slots, scaled animator values, hit gains by category
 * and the rounding of damage from behind. The correction tests first pick a row by group and level
 * and then draw random values from its ranges. The last two tests use a file behind a host and a
 * buffer assembled by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Fixture.h"
#include "engine/math/Random.h"
#include "masterdata/tables/WeaponCorrectionValueGroup.h"
#include "masterdata/tables/WeaponData.h"
#include "masterdata/tables/WeaponPassiveSkillTableData.h"

using namespace orvane;
using masterdata::WeaponCorrectionValueGroupT;
using masterdata::WeaponDataT;

namespace {

// Returns the row by value; it stays readable after the list it came from is gone. A rate of 0 is
// the field's default and is not stored, so Weapon(0.0f) is a row with only an id.
WeaponData Weapon(float rate) {
    WeaponDataT w;
    w.Id = 1;
    w.BackHitDamageRate = rate;
    return t11::Rows<WeaponData>({w}).front();
}

}  // namespace

TEST(WeaponData, AnIdOnlyRowReadsDefaultsAndTurnsHitsFromBehindIntoZero) {
    const WeaponData w = Weapon(0.0f);
    EXPECT_EQ(w->Kind(), 0);
    EXPECT_EQ(w->StringField1(), nullptr);
    EXPECT_EQ(w->StringField4(), nullptr);
    for (int n = 1; n <= WeaponData::WeaponValueCount; ++n) {
        // The cost slot is skipped because it holds a float, and asking WeaponValue for it throws,
        // as the next test shows.
        if (n != WeaponData::CostPerSecondValue) {
            EXPECT_EQ(w.WeaponValue(n), 0) << n;
        }
    }
    for (float v : w.AnimatorValues(2.0f)) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(w.CategoryHitGain(17), 0);
    // An absent rate reads as 0, not 1, so 100 damage from behind becomes 0.
    EXPECT_EQ(w.BackHitDamage(100), 0);
}

// Slots 1 to 16 map to Param5 to Param20 in order, then slot 17 reads Param22 and slot 18 reads
// Param21. Different numbers in the two fields make a swap visible.
TEST(WeaponData, WeaponValuesFollowSlotOrderWithSlots21And22Crossed) {
    WeaponDataT t;
    t.Id = 1;
    t.Param5 = 105, t.Param12 = 112, t.Param13 = 113, t.Param20 = 120;
    t.Param21 = 5, t.Param22 = 7, t.Param23 = 2.5f, t.Param24 = 124;
    const WeaponData w = t11::Rows<WeaponData>({t}).front();
    EXPECT_EQ(w.WeaponValue(1), 105);
    EXPECT_EQ(w.WeaponValue(8), 112);
    EXPECT_EQ(w.WeaponValue(9), 113);
    EXPECT_EQ(w.WeaponValue(16), 120);
    EXPECT_EQ(w.WeaponValue(17), 7);
    EXPECT_EQ(w.WeaponValue(18), 5);
    EXPECT_EQ(w.WeaponValue(20), 124);
    EXPECT_FLOAT_EQ(w.CostPerSecond(), 2.5f);
    // Slot 19 exists but is the float read by CostPerSecond, hence a different exception from 0
    // and 21, which lie outside the range.
    EXPECT_THROW(w.WeaponValue(19), std::invalid_argument);
    EXPECT_THROW(w.WeaponValue(0), std::out_of_range);
    EXPECT_THROW(w.WeaponValue(21), std::out_of_range);
}

TEST(WeaponData, AnimatorValuesAndHitGainsByCategory) {
    WeaponDataT t;
    t.Id = 1;
    t.AnimatorValue1 = 1.0f, t.AnimatorValue8 = 8.0f;
    t.HitGainA = 3, t.HitGainB = 4, t.HitGain = 1;
    const WeaponData w = t11::Rows<WeaponData>({t}).front();
    EXPECT_EQ(w.AnimatorValues()[0], 1.0f);
    // The argument scales each value, so 8.0 at 0.5 gives 4.0. Without an argument the values come
    // back unscaled.
    EXPECT_EQ(w.AnimatorValues(0.5f)[7], 4.0f);
    EXPECT_EQ(w.CategoryHitGain(17), 3);
    EXPECT_EQ(w.CategoryHitGain(20), 4);
    EXPECT_EQ(w.CategoryHitGain(38), 4);
    // Category 21 gives 0 even though HitGain is 1: the general gain is not used as a fallback
    // here.
    EXPECT_EQ(w.CategoryHitGain(21), 0);
}

TEST(WeaponData, BackHitDamageRoundsHalvesToEvenAndHoldsExtremes) {
    struct Case {
        float rate;
        int32_t damage, expected;
    };
    // 3, 5 and 7 at 1.5 give 4.5, 7.5 and 10.5, which go to the even neighbours 4, 8 and 10.
    // Products beyond int32_t stop at its limits and a NaN gives 0; both need handling before the
    // conversion, since casting such a float to an integer is undefined in C++.
    const Case cases[] = {
        {1.5f, 3, 4},
        {1.5f, 5, 8},
        {1.5f, 7, 10},
        {1.5f, 1, 2},
        {1.5f, -3, -4},
        {1.2f, 10, 12},
        {0.5f, 1, 0},
        {1e30f, 2, std::numeric_limits<int32_t>::max()},
        {-1e30f, 2, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Weapon(c.rate).BackHitDamage(c.damage), c.expected) << c.rate << " " << c.damage;
}

TEST(WeaponCorrectionValueGroup, PickTakesTheFirstRowOfGroupAndLevelWithLevelsAbove9AsLevel9) {
    auto row = [](int32_t id, int32_t group, int32_t level) {
        WeaponCorrectionValueGroupT t;
        t.Id = id, t.GroupId = group, t.MilestoneLevel = level;
        return t;
    };
    // Rows 3 and 4 share group 1 and level 3, and the earlier one must win. Row 5 is at level 9,
    // where a request for level 12 ends up.
    const auto rows =
        t11::Rows<WeaponCorrectionValueGroup>({row(1, 1, 0), row(2, 2, 3), row(3, 1, 3), row(4, 1, 3), row(5, 1, 9)});
    EXPECT_EQ(WeaponCorrectionValueGroup::Pick(rows, 1, 3)->Id(), 3);
    EXPECT_EQ(WeaponCorrectionValueGroup::Pick(rows, 1, 0)->Id(), 1);
    EXPECT_EQ(WeaponCorrectionValueGroup::Pick(rows, 1, 12)->Id(), 5);
    // Group 2 has a row at level 3 but none at level 0. No nearby level is used instead; the
    // result has no buffer.
    EXPECT_FALSE(WeaponCorrectionValueGroup::Pick(rows, 2, 0).HasBuffer());
    EXPECT_FALSE(WeaponCorrectionValueGroup::Pick(rows, 7, 3).HasBuffer());
}

TEST(WeaponCorrectionValueGroup, DrawsEachRangeFromMinimumUpToButNotIncludingMaximum) {
    WeaponCorrectionValueGroupT t;
    t.Id = 1;
    t.RangeAMin = 10, t.RangeAMax = 11;  // always 10
    t.RangeBMin = 10, t.RangeBMax = 10;  // equal: the minimum
    t.RangeCMin = -2, t.RangeCMax = 2;
    t.RangeDMin = 5, t.RangeDMax = 3;  // maximum below minimum: the minimum
    const auto row = t11::Rows<WeaponCorrectionValueGroup>({t}).front();
    // The fixed seed makes the run repeatable, and 200 draws give each of the four values of range
    // C ample chance to appear. The value 2 must be missing because the maximum is exclusive.
    engine::Random::InitState(7);
    std::set<int32_t> seenC;
    for (int i = 0; i < 200; ++i) {
        const auto d = row.Draw();
        EXPECT_EQ(d.A, 10);
        EXPECT_EQ(d.B, 10);
        EXPECT_EQ(d.D, 5);
        seenC.insert(d.C);
    }
    EXPECT_EQ(seenC, (std::set<int32_t>{-2, -1, 0, 1}));
}

TEST(WeaponPassiveSkillTableData, TableQueryThroughTheHost) {
    auto dir = mdtest::DataFolder();
    auto row = [](int32_t id, int32_t table) {
        masterdata::WeaponPassiveSkillTableDataT t;
        t.Id = id, t.TableId = table;
        return t;
    };
    mdtest::WriteFile(dir / "tables" / "WeaponPassiveSkillTableData.bytes",
                      t11::ListBytes<WeaponPassiveSkillTableData>({row(1, 3), row(2, 0), row(3, 3)}));
    auto host =
        mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {mdtest::Entry("WeaponPassiveSkillTableData.bytes")})}));

    const auto three = WeaponPassiveSkillTableData::OfTable(*host, 3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0]->Id(), 1);
    EXPECT_EQ(three[1]->Id(), 3);
    ASSERT_EQ(WeaponPassiveSkillTableData::OfTable(*host, 0).size(), 1u);  // an absent TableId is table 0
    EXPECT_TRUE(WeaponPassiveSkillTableData::OfTable(*host, 9).empty());
}

TEST(WeaponPassiveSkillTableData, ABooleanStoredAsAnyNonZeroByteReadsTrue) {
    // Built by hand because the generated code writes a bool as 0 or 1. Field index 3 gets the
    // byte 7 instead, and index 0 the id. The row must be finished before the vector and the list
    // that refer to it, since FlatBuffers tables cannot be nested while being built.
    flatbuffers::FlatBufferBuilder b;
    const auto start = b.StartTable();
    b.AddElement<int32_t>(flatbuffers::FieldIndexToOffset(0), 1, 0);
    b.AddElement<uint8_t>(flatbuffers::FieldIndexToOffset(3), 7, 0);
    const auto rowOffset = flatbuffers::Offset<masterdata::WeaponPassiveSkillTableData>(b.EndTable(start));
    b.Finish(masterdata::CreateWeaponPassiveSkillTableDataList(b, b.CreateVector(&rowOffset, 1)));
    TableRepository<WeaponPassiveSkillTableData> repository;
    // The bytes are copied out because the builder owns its memory and frees it when it is
    // destroyed.
    repository.Register(std::make_shared<const ByteBuffer>(
        std::vector<uint8_t>(b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize())));
    ASSERT_EQ(repository.All().size(), 1u);
    EXPECT_TRUE(repository.All()[0]->BoolField3());
    // Index 2 was never written, so it reads as the default, false.
    EXPECT_FALSE(repository.All()[0]->BoolField2());
}
