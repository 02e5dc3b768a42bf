/*
 * Checks how items reach their effect rows and how those rows become money, meal rates and shop
 * amounts. Most tests pack native rows with t8::Rows and hand the vector to the rules; the primary
 * row and the bonus total go through a host whose tables are written to a data folder first. An
 * item's EffectId is read in two ways: as a GroupId it selects a set of rows, and as an Id it
 * selects one primary row, which may belong to another group. The rows are chosen so that the two
 * lookups give different answers.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/Engine.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"

using namespace orvane;
using Kind = orvane::ItemEffectKind;
using t8::Native;

namespace {

// Value can stay 0 where a test reads only the amount. Money rows pass both, because a draw runs
// between the two numbers.
Native<ItemEffectData> Effect(int32_t id, int32_t group, Kind kind, int32_t amount, int32_t value = 0) {
    Native<ItemEffectData> e;
    e.Id = id;
    e.GroupId = group;
    e.Kind = kind;
    e.Amount = amount;
    e.Value = value;
    return e;
}

Native<ItemData> Item(int32_t id, int32_t effectId, const char* name = "item", int32_t collectionId = 0) {
    Native<ItemData> i;
    i.Id = id;
    i.EffectId = effectId;
    i.Name = name;
    i.CollectionId = collectionId;
    return i;
}

}  // namespace

TEST(ItemTables, AnItemNamesItsGroupForUseAndItsPrimaryRowByKey) {
    // Group 7 has no row with Id 7; group 8 is empty.
    const auto effects = t8::Rows<ItemEffectData>(
        {Effect(1, 7, Kind::Recovery, 10), Effect(2, 7, Kind::SecondRecovery, 5), Effect(3, 9, Kind::Money, 50, 50)});
    const auto items = t8::Rows<ItemData>({Item(10, 7), Item(11, 8)});

    const auto group = items[0].EffectGroup(effects);
    // Stops the test on a wrong size, so that the indexing below cannot run past the end.
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->Id(), 1);
    EXPECT_EQ(group[1]->Id(), 2);
    EXPECT_TRUE(items[1].EffectGroup(effects).empty());
    // The search covers the whole table, whatever the group, and a kind without a row gives a row
    // without a buffer rather than an error.
    EXPECT_EQ(ItemEffectData::FirstOfKind(effects, Kind::SecondRecovery)->Id(), 2);
    EXPECT_FALSE(ItemEffectData::FirstOfKind(effects, Kind::MealMoney).HasBuffer());
    EXPECT_EQ(effects[0].KindName(), "Recovery");
}

TEST(ItemTables, ThePrimaryRowAndTheBonusTotalGoThroughTheHost) {
    auto dir = mdtest::DataFolder();
    // Item 11 names row 1 by key, but no effect row is in group 1, so the item has a primary row
    // and an empty group. Item 12 matches neither an Id nor a group.
    auto host = mdtest::Host(mdtest::Set({mdtest::Catalog(
        "tables", {t8::Table<ItemEffectData>(dir, {Effect(1, 7, Kind::Recovery, 10), Effect(2, 7, Kind::Recovery, 5),
                                                   Effect(7, 3, Kind::Money, 100, 100)}),
                   t8::Table<ItemData>(dir, {Item(10, 7), Item(11, 1), Item(12, 9)})})}));

    // Item 10: group 7 sums to 15 and its primary row is Id 7 of another group.
    EXPECT_EQ(host->Get<ItemData>(10).PrimaryEffect(*host)->Kind(), Kind::Money);
    EXPECT_FALSE(host->Get<ItemData>(12).PrimaryEffect(*host).HasBuffer());
    const std::vector<int32_t> owned{10, 99, 11, 10};
    // Item 10 adds 10 + 5, the unknown item 99 adds nothing, item 11 adds nothing because its
    // group is empty, and the repeated 10 counts a second time: 30 in all.
    EXPECT_FLOAT_EQ(ItemData::BonusTotal(*host, owned), 15.0f + 0.0f + 0.0f + 15.0f);
}

TEST(ItemTables, MoneyIsDrawnWithinItsBoundsAndTheWalletIsClamped) {
    const auto effects = t8::Rows<ItemEffectData>({Effect(1, 1, Kind::Money, 50, 50), Effect(2, 2, Kind::Money, 20, 30),
                                                   Effect(3, 3, Kind::Money, 12, 10)});
    // Equal bounds leave a single possible outcome, so this draw can be compared exactly.
    EXPECT_EQ(effects[0].DrawMoney(), 50);
    // The arguments are the amount, a passive percentage that is neutral at 100, and a meal bonus
    // that is neutral at 0.
    EXPECT_EQ(ItemEffectData::MoneyGain(50, 100, 0.0f), 50);
    // Draws between different bounds vary, so they are repeated and only checked against the
    // range. Row 2 has Value above Amount and row 3 has it below, which shows that either field
    // may be the lower bound.
    for (int i = 0; i < 50; ++i) {
        const int32_t swapped = effects[1].DrawMoney();  // Value 30 above Amount 20
        EXPECT_GE(swapped, 20);
        EXPECT_LE(swapped, 30);
        const int32_t drawn = effects[2].DrawMoney();
        EXPECT_GE(drawn, 10);
        EXPECT_LE(drawn, 12);
    }
    // Passive percentage truncates; the meal bonus rounds halves to even.
    EXPECT_EQ(ItemEffectData::MoneyGain(99, 150, 0.0f), 148);
    // 0.25 is exact in binary, so both products are true halves and the rounding rule alone
    // decides. Plain rounding up would give 13 here.
    EXPECT_EQ(ItemEffectData::MoneyGain(10, 100, 0.25f), 12);   // 2.5 -> 2
    EXPECT_EQ(ItemEffectData::MoneyGain(14, 100, 0.25f), 18);   // 3.5 -> 4
    // The sum 1000040 stops at the cap of 999999, and 10 - 50 stops at 0 instead of going
    // negative.
    EXPECT_EQ(ItemEffectData::AddToWallet(999990, 50), 999999);
    EXPECT_EQ(ItemEffectData::AddToWallet(10, -50), 0);

    // Commands: three units of Value 100 are 300; a wallet of 250 cannot cover their removal.
    const auto grant = t8::Rows<ItemEffectData>({Effect(1, 1, Kind::Money, 100, 100)});
    EXPECT_EQ(grant[0].MoneyFor(3), 300);
    EXPECT_EQ(ItemEffectData::AddToWallet(0, grant[0].MoneyFor(3)), 300);
}

TEST(ItemTables, MealRatesAndShopAmountsFollowTheKind) {
    const auto effects = t8::Rows<ItemEffectData>({Effect(1, 1, Kind::MealParameter8, 125), Effect(2, 1, Kind::MealParameter8, 90),
                                                   Effect(3, 1, Kind::MealMoney, 25), Effect(4, 1, Kind::MealParameter5, 7)});
    EXPECT_FLOAT_EQ(effects[0].MealRate(), 1.25f);
    EXPECT_FLOAT_EQ(effects[3].MealRate(), 0.07f);
    // For kind 8 an amount over 100 shows its gain, 125 - 100 = 25, while 90 stays whole. The meal
    // money row is divided by 100, 25 to 0.25, and the kind-5 amount passes through as 7.
    EXPECT_FLOAT_EQ(effects[0].FoodShopAmount(), 25.0f);
    EXPECT_FLOAT_EQ(effects[1].FoodShopAmount(), 90.0f);
    EXPECT_FLOAT_EQ(effects[2].FoodShopAmount(), 0.25f);
    EXPECT_FLOAT_EQ(effects[3].FoodShopAmount(), 7.0f);
    EXPECT_TRUE(ItemEffectData::IsMealKind(4));
    EXPECT_TRUE(ItemEffectData::IsMealKind(14));
    EXPECT_FALSE(ItemEffectData::IsMealKind(15));
    // The neutral rate depends on the kind, so a common starting value of 0 would be wrong for
    // kind 8.
    EXPECT_EQ(ItemEffectData::NeutralMealRate(8), 1.0f);
    EXPECT_EQ(ItemEffectData::NeutralMealRate(5), 0.0f);
}

TEST(ItemTables, CollectionAnimationAndTheListEntryTestUseTheItemsOwnRows) {
    const auto items = t8::Rows<ItemData>({Item(1, 5, "a", 0), Item(2, 6, "b", 3), Item(3, 7)});
    const std::vector<int32_t> collected{3};
    EXPECT_FALSE(items[0].Collects({}));          // entry 0 never enters the list
    EXPECT_FALSE(items[1].Collects(collected));   // already collected
    EXPECT_TRUE(items[1].Collects({}));

    // Only item 2's own group holds a kind-16 row; item 3's primary row is one.
    const auto effects = t8::Rows<ItemEffectData>({Effect(1, 6, Kind::ListEntry, 0), Effect(7, 9, Kind::ListEntry, 0),
                                                   Effect(5, 5, Kind::Recovery, 1)});
    // Either lookup is enough. Item 2 finds row 1 through group 6; item 3 has no rows in group 7,
    // but the row with Id 7 is a list entry. Item 1 reaches only the Recovery row both ways.
    EXPECT_FALSE(items[0].HasListEffect(effects));
    EXPECT_TRUE(items[1].HasListEffect(effects));
    EXPECT_TRUE(items[2].HasListEffect(effects));

    // The native item is reused and packed again in each round, because a row reads from its
    // finished buffer and does not see later changes to the native object.
    auto native = Item(4, 1);
    for (auto [animation, index] : {std::pair{0, -1}, {1, 0}, {6, 5}, {7, -1}}) {
        native.ShopAnimation = animation;
        EXPECT_EQ(t8::Rows<ItemData>({native})[0].ShopAnimationIndex(), index) << animation;
    }
}

TEST(ItemTables, TheCountTestComparesByModeAndRefusesOtherModes) {
    // Equal counts pass in modes 0, 1 and 2. One too many fails in modes 0 and 2, one too few
    // fails in mode 1, and modes 3 and -1 fail even when the counts match.
    for (auto [mode, held, wanted, result] : {std::tuple{0, 3, 3, true}, {0, 4, 3, false}, {1, 3, 3, true},
                                              {1, 2, 3, false}, {2, 3, 3, true}, {2, 4, 3, false}, {3, 3, 3, false},
                                              {-1, 3, 3, false}})
        EXPECT_EQ(ItemData::CompareCount(mode, held, wanted), result) << mode << " " << held;
}

TEST(ItemTables, AMissingRowReadsEveryFieldAsItsDefault) {
    const ItemData empty;
    // The arrow works without a buffer: numbers read as 0 and the string as null, so code using
    // Name has to test it first.
    EXPECT_EQ(empty->EffectId(), 0);
    EXPECT_EQ(empty->Name(), nullptr);
    EXPECT_EQ(ItemEffectData()->Kind(), Kind::None);
    EXPECT_EQ(ItemEffectData().KindName(), "None");
}
