/*
 * Checks how drop rows turn a number into an outcome, how those rows are found, and when a
 * breakable object may keep one. A row has four weights, one for nothing and three for its
 * entries; a draw walks them in that order until the running sum passes the drawn number. The pure
 * pick is tested at its borders, then the random draw by its frequencies under a fixed seed. The
 * lookup tests put fixture tables behind a host and tell apart a found row, an empty row and an
 * absent optional. The storability tests also count logged errors, so they clear the log between
 * cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>

#include "Fixture.h"
#include "engine/math/Random.h"
#include "masterdata/tables/DropItemTableData.h"
#include "masterdata/tables/DropMoneyTableData.h"
#include "masterdata/tables/DropTableGroupData.h"
#include "masterdata/tables/ItemData.h"

using namespace orvane;
using engine::Debug;
using engine::LogType;

namespace {

// After the weight for nothing come triples of item, weight and count. Entries left out become
// item 0 with weight 0, which is never drawn but still counts as an item number when storability
// is checked.
masterdata::DropItemTableDataT Drop(int32_t id, int32_t table, int32_t none, int32_t i1, int32_t w1, int32_t c1,
                                    int32_t i2 = 0, int32_t w2 = 0, int32_t c2 = 0, int32_t i3 = 0, int32_t w3 = 0,
                                    int32_t c3 = 0) {
    masterdata::DropItemTableDataT t;
    t.Id = id, t.TableId = table, t.NoneWeight = none;
    t.Item1 = i1, t.Weight1 = w1, t.Count1 = c1, t.Item2 = i2, t.Weight2 = w2, t.Count2 = c2;
    t.Item3 = i3, t.Weight3 = w3, t.Count3 = c3;
    return t;
}

// The money table number comes before the item table number here.
masterdata::DropTableGroupDataT Group(int32_t id, int32_t group, int32_t money, int32_t item) {
    masterdata::DropTableGroupDataT t;
    t.Id = id, t.GroupId = group, t.MoneyTableId = money, t.ItemTableId = item;
    return t;
}

// Only the Id is set, since these tests ask just whether the item row exists.
masterdata::ItemDataT Item(int32_t id) {
    masterdata::ItemDataT t;
    t.Id = id;
    return t;
}

}  // namespace

TEST(DropTables, PickWalksTheOutcomesAtTheirWeightBoundaries) {
    // An entry owns as many numbers as its weight, counted from 0. Row 1 gives nothing for 0 and
    // entry 1 for 1 to 3; its total is 4, so 4 is already out of range. In row 4 the weights 0, 1,
    // 1, 2 give 0, then 1, then 2 and 3 to the three entries.
    const auto rows = t10::Rows<DropItemTableData>({
        Drop(1, 1, 1, 10, 3, 2),                 // none 1, entry 1 weight 3
        Drop(2, 2, 0, 10, 0, 1, 20, 2, 1),       // entry 1 weight 0 comes first after a = 0
        Drop(3, 3, 0, 0, 0, 0),                  // all weights 0
        Drop(4, 4, 0, 10, 1, 0, 20, 1, 3, 30, 2, 4),
    });
    // Drawing nothing is an outcome with item 0 and count 0. It differs from nullopt, which means
    // that no outcome was reached because the number lies past the total or the total is 0.
    const std::optional<DropOutcome> none = DropOutcome{0, 0};
    const std::optional<DropOutcome> first = DropOutcome{10, 2};
    struct Case {
        // An index into rows, so one less than the Id given above.
        size_t row;
        int64_t a;
        std::optional<DropOutcome> drawn;
    } cases[] = {
        {0, 0, none},  {0, 1, first}, {0, 3, first}, {0, 4, std::nullopt},
        {1, 0, DropOutcome{20, 1}},   {1, 1, DropOutcome{20, 1}},      {1, 2, std::nullopt},
        {2, 0, std::nullopt},
        {3, 0, DropOutcome{10, 0}},   {3, 1, DropOutcome{20, 3}},      {3, 2, DropOutcome{30, 4}},
        {3, 3, DropOutcome{30, 4}},   {3, 4, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(rows[c.row].Pick(c.a), c.drawn) << c.row << " a=" << c.a;
    // The empty row draws nothing.
    EXPECT_EQ(DropItemTableData().Pick(0), std::nullopt);
}

TEST(DropTables, WeightsOf50_30_20_0GiveNothingThenEntriesOneAndTwoOverEveryDraw) {
    const DropDraw::Weights4 weights = DropDraw::Weights(std::array<int32_t, 4>{50, 30, 20, 0});
    // Index 0 is the outcome for nothing, 1 to 3 are the entries. The loop covers the whole range:
    // 50 numbers, then 30, then 20, and none for index 3.
    for (int64_t a = 0; a < 100; ++a) {
        const size_t expected = a < 50 ? 0 : (a < 80 ? 1 : 2);
        EXPECT_EQ(DropDraw::PickIndex(weights, a), std::optional<size_t>(expected)) << "a=" << a;
    }
    EXPECT_EQ(DropDraw::PickIndex(weights, 100), std::nullopt);
    // Left at -5, the first weight would pull the total down to -2 and shift the borders after it;
    // clamped, the total is 3.
    EXPECT_EQ(DropDraw::Weights(std::array<int32_t, 4>{-5, 1, 0, 2}), (DropDraw::Weights4{0, 1, 0, 2}))
        << "a negative weight counts as 0";
}

TEST(DropTables, SeededDrawsFollowTheWeightsAndNeverTakeAZeroWeight) {
    const auto rows = t10::Rows<DropMoneyTableData>({[] {
        masterdata::DropMoneyTableDataT t;
        t.Id = 1, t.NoneWeight = 1, t.Item1 = 5, t.Weight1 = 3, t.Count1 = 1, t.Item2 = 6, t.Weight2 = 0, t.Count2 = 9;
        return t;
    }()});
    // The seed makes the sequence repeatable, so the counts below cannot change from run to run.
    engine::Random::InitState(1234);
    std::map<int32_t, int> counts;
    for (int i = 0; i < 4000; ++i) {
        const auto outcome = rows[0].Draw();
        // With a positive total a draw has to give some outcome, even if that outcome is nothing.
        ASSERT_TRUE(outcome);
        ++counts[outcome->Item];
    }
    EXPECT_EQ(counts.count(6), 0u);
    // Weights 1 and 3 of 4 put 3000 of 4000 draws on item 5 and 1000 on nothing, which is counted
    // under item 0. The margin of 150 is over five standard deviations (about 27).
    EXPECT_NEAR(counts[5], 3000, 150);
    EXPECT_NEAR(counts[0], 1000, 150);
    // All weights 0: nothing at all.
    EXPECT_EQ(t10::Rows<DropItemTableData>({Drop(1, 1, 0, 10, 0, 5)})[0].Draw(), std::nullopt);
}

TEST(DropTables, GroupsAndTablesAreFoundByTheirNumbersFirstInTableOrder) {
    auto dir = mdtest::DataFolder();
    // Group 2 appears twice and item table 3 twice, so the checks show that the first row in table
    // order wins.
    auto host = t10::Host({t10::Table<DropTableGroupData>(dir, {Group(1, 2, 7, 3), Group(2, 2, 8, 4), Group(3, 5, 9, 4)}),
                           t10::Table<DropItemTableData>(dir, {Drop(1, 3, 1, 10, 1, 1), Drop(2, 3, 0, 20, 1, 1)}),
                           t10::Table<DropMoneyTableData>(dir, {})});
    ASSERT_TRUE(DropTableGroupData::OfRarity(*host, 2));
    EXPECT_EQ(DropTableGroupData::OfRarity(*host, 2).value()->Id(), 1);
    EXPECT_FALSE(DropTableGroupData::OfRarity(*host, 4));  // the enemy drop stops with an error
    // The drop number is matched against the item table number: rows 2 and 3 both name item table
    // 4, and row 2 comes first. As a rarity, 4 finds nothing.
    EXPECT_EQ(DropTableGroupData::OfDropNumber(*host, 4)->Id(), 2);
    EXPECT_FALSE(DropTableGroupData::OfDropNumber(*host, 6).HasBuffer());
    EXPECT_EQ(DropItemTableData::OfTable(*host, 3)->Id(), 1);
    // A missing table gives an empty row that can still be asked and draws nothing, so callers may
    // chain the call.
    EXPECT_EQ(DropItemTableData::OfTable(*host, 9).Pick(0), std::nullopt);
    EXPECT_FALSE(DropMoneyTableData::OfTable(*host, 7).HasBuffer());
}

TEST(DropTables, ABreakableObjectKeepsATableOnlyWhenTheRowsOfAllThreeItemsExist) {
    auto dir = mdtest::DataFolder();
    // Tables 1 to 3 differ only in their items: all present, two entries naming 0, and one naming
    // 99 beside one naming 0. Table 4 has good items but a row Id of 0.
    auto host = t10::Host({t10::Table<ItemData>(dir, {Item(10), Item(20), Item(30)}),
                           t10::Table<DropItemTableData>(dir, {Drop(1, 1, 1, 10, 1, 1, 20, 1, 1, 30, 1, 1),
                                                               Drop(2, 2, 1, 10, 1, 1),  // entries 2 and 3: item 0
                                                               Drop(3, 3, 1, 10, 1, 1, 99, 1, 1),
                                                               Drop(0, 4, 1, 10, 1, 1, 20, 1, 1, 30, 1, 1)})});
    Debug::ClearCaptured();
    EXPECT_TRUE(DropItemTableData::OfTable(*host, 1).IsStorable(*host));
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);

    // No item row has Id 0: an entry naming item 0 is a missing row.
    EXPECT_FALSE(DropItemTableData::OfTable(*host, 2).IsStorable(*host));
    // Two of the three entries lack an item row here, and the total is pinned at 4, so a message
    // added to or dropped from this path changes the number.
    EXPECT_EQ(Debug::CountOf(LogType::Error), 4u);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "Drop item 2 not found: 0"));

    // Captured messages pile up until cleared; without this the next count would include the ones
    // above.
    Debug::ClearCaptured();
    EXPECT_FALSE(DropItemTableData::OfTable(*host, 3).IsStorable(*host));
    EXPECT_EQ(Debug::CountOf(LogType::Error), 4u);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "99"));

    Debug::ClearCaptured();
    EXPECT_FALSE(DropItemTableData::OfTable(*host, 4).IsStorable(*host));  // Id 0 drops nothing
    // The items of table 4 exist, so nothing is logged; the row Id of 0 alone refuses it.
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
    EXPECT_FALSE(DropItemTableData::OfTable(*host, 8).IsStorable(*host));  // no table: the empty row
    EXPECT_EQ(Debug::CountOf(LogType::Error), 4u);
}

TEST(DropTables, AnItemRowWithIdZeroLetsEntriesNameItemZero) {
    auto dir = mdtest::DataFolder();
    // Same shape as the refused table 2 above, with entries 2 and 3 naming item 0. Only the
    // presence of an item row decides, so 0 is not special in itself.
    auto host = t10::Host({t10::Table<ItemData>(dir, {Item(0), Item(10)}),
                           t10::Table<DropItemTableData>(dir, {Drop(2, 2, 1, 10, 1, 1)})});
    Debug::ClearCaptured();
    EXPECT_TRUE(DropItemTableData::OfTable(*host, 2).IsStorable(*host));
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
}
