/*
 * Checks the bundled content against the row types that read it. One test walks a tuple of row
 * types and hands each type, with the host and a catalog, to a shared expectation; the other reads
 * chosen rows and follows their numbers from table to table, such as from rarity to group to item
 * table to item. Both clear the captured log before they build the host and want zero errors and
 * exceptions at the end. A lookup that answers correctly but logs an error therefore still fails
 * its test.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Fixture.h"
#include "masterdata/tables/AffectionData.h"
#include "masterdata/tables/AtlasData.h"
#include "masterdata/tables/ChartConnectionData.h"
#include "masterdata/tables/ChartCurrentLocationFlags.h"
#include "masterdata/tables/ChartGlowingFlags.h"
#include "masterdata/tables/ChartOpeningFlags.h"
#include "masterdata/tables/ChartUnitData.h"
#include "masterdata/tables/CommandSkillData.h"
#include "masterdata/tables/DropItemTableData.h"
#include "masterdata/tables/DropMoneyTableData.h"
#include "masterdata/tables/DropTableData.h"
#include "masterdata/tables/DropTableGroupData.h"
#include "masterdata/tables/EnemyGroup.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/FoodShopData.h"
#include "masterdata/tables/GambleMoneyData.h"
#include "masterdata/tables/GaugeData.h"
#include "masterdata/tables/GaugeTypeData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemShopData.h"
#include "masterdata/tables/KindWeapon.h"
#include "masterdata/framework/MasterDataTables.h"
#include "masterdata/framework/RepositoryFactory.h"
#include "masterdata/tables/WeaponData.h"
#include "masterdata/tables/YakuData.h"
#include "masterdata/tables/normal_skill.h"
#include "masterdata/tables/normal_skill_type_group.h"

using namespace orvane;
using engine::Debug;
using engine::LogType;

namespace {

using Tables = std::tuple<DropTableGroupData, DropItemTableData, DropMoneyTableData, DropTableData, ItemShopData,
                          FoodShopData, GambleMoneyData, GaugeData, GaugeTypeData, ChartUnitData, ChartConnectionData,
                          ChartOpeningFlags, ChartGlowingFlags, ChartCurrentLocationFlags, AffectionData, AtlasData,
                          normal_skill, normal_skill_type_group, KindWeapon, EnemyGroup, CommandSkillData>;

// Calls f once per tuple entry with a default-built row, left to right, through a fold over the
// comma operator. The rows hold no data; they only carry their type into a generic callable.
template <class F, size_t... I>
void ForEachTable(F&& f, std::index_sequence<I...>) {
    (f(std::tuple_element_t<I, Tables>()), ...);
}
template <class F>
void ForEachTable(F&& f) {
    // The index list comes from the tuple's size, so a type added to Tables is visited without a
    // change here.
    ForEachTable(std::forward<F>(f), std::make_index_sequence<std::tuple_size_v<Tables>>());
}

// A flag store in which nothing is set, so a unit's state rests on the table rows alone.
ChartFlagTest NoFlags() {
    return [](std::string_view) { return false; };
}

}  // namespace

TEST(BundledTables10, EveryTableHasRowsInTheBundledContentAndItsFactoryNames) {
    // Cleared before the host is built, so that errors logged while it loads count in the final
    // check too.
    Debug::ClearCaptured();
    auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);
    auto catalog = mdtest::Catalog("masterdata", {});
    // Taking the row by value makes decltype(empty) the plain row type, without const or
    // reference.
    ForEachTable([&](auto empty) { mdtest::ExpectBundledTable<decltype(empty)>(*host, *catalog); });
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}

TEST(BundledTables10, RowsReadBackWithTheirFieldsAndRelations) {
    Debug::ClearCaptured();
    auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);

    // Every rarity group names tables that exist, whose items exist (item 0: nothing).
    for (int32_t rarity : {1, 2, 3}) {
        const auto group = DropTableGroupData::OfRarity(*host, rarity);
        ASSERT_TRUE(group) << rarity;
        const auto items = DropItemTableData::OfTable(*host, (*group)->ItemTableId());
        // OfTable answers a row, not an optional as OfRarity does. A missing table gives a row
        // without a buffer, so HasBuffer has to be asked before the fields mean anything.
        ASSERT_TRUE(items.HasBuffer()) << rarity;
        // Stricter on item 0 than the loop below: IsStorable accepts an entry naming 0 only when
        // the item table has a row with Id 0.
        EXPECT_TRUE(items.IsStorable(*host)) << "a breakable keeps every bundled item table";
        for (int32_t item : {items->Item1(), items->Item2(), items->Item3()})
            EXPECT_TRUE(item == 0 || host->Contains<ItemData>(item)) << item;
        const auto money = DropMoneyTableData::OfTable(*host, (*group)->MoneyTableId());
        ASSERT_TRUE(money) << rarity;
        for (int32_t item : {money->Item1(), money->Item2(), money->Item3()})
            EXPECT_TRUE(item == 0 || host->Contains<ItemData>(item)) << item;
    }
    // Pick takes the drawn number as an argument, so this outcome does not depend on the random
    // generator.
    EXPECT_EQ(DropItemTableData::OfTable(*host, 1).Pick(6), (DropOutcome{1101, 1}));

    const auto stock = ItemShopData::Stock(*host, 1);
    ASSERT_EQ(stock.size(), 3u);
    // Positions in the stock follow the item number, then table order; they are not row Ids.
    EXPECT_EQ(stock[0]->Id(), 2);
    EXPECT_EQ(stock[1]->Id(), 4);
    EXPECT_EQ(stock[2]->ItemId(), 1201);
    for (const auto& row : stock) EXPECT_TRUE(host->Get<ItemData>(row->ItemId()));
    for (const auto& row : FoodShopData::Stock(*host, 1)) EXPECT_TRUE(host->Get<FoodData>(row->FoodId()));
    // Day 2, level 12: a level above 9 reads as 9, so this is the stake of level 9.
    EXPECT_EQ(GambleMoneyData::StakeRow(*host, 2, 12)->Stake(), 1020);

    const GaugeData gauge = host->Get<GaugeData>(GaugeData::RowId);
    EXPECT_EQ(gauge.ZoneOf(51.0f), 0);
    EXPECT_EQ(gauge.ZoneOf(-306.0f), 2);
    const auto bonus = GaugeTypeData::BonusOf(*host->GetAll<GaugeTypeData>(), 1, 0);
    EXPECT_EQ(bonus, (YakuData::Bonus{{0, 10}, {1, 5}}));
    // The bonuses put 10 + 5 = 15 into the total, which leaves 100 for the table's own weights.
    EXPECT_EQ(YakuData::TotalWeight(*host->GetAll<YakuData>(), bonus), 115);

    const auto units = host->GetAll<ChartUnitData>();
    const auto opening = *host->GetAll<ChartOpeningFlags>();
    const auto glowing = *host->GetAll<ChartGlowingFlags>();
    // Unit 1 opens with no flag set, which the opening table allows for a key whose only row has a
    // negative flag.
    EXPECT_EQ(host->Get<ChartUnitData>(1).State(opening, glowing, NoFlags()), ChartUnitData::StateOpen);
    // The store is asked with the flag number as decimal text, hence the comparison with a string.
    const auto set13 = [](std::string_view key) { return key == "13"; };
    EXPECT_EQ(host->Get<ChartUnitData>(2).State(opening, glowing, set13), ChartUnitData::StateGlowB);
    EXPECT_FALSE(host->Get<ChartUnitData>(3)->HasDetails());
    // A missing title is a null pointer, not an empty text, so a reader has to test it first.
    EXPECT_EQ(host->Get<ChartUnitData>(3)->TitleText(), nullptr);
    for (const auto& c : *host->GetAll<ChartConnectionData>()) {
        // Connections point at a unit's LocationId, not at its row Id, so this needs a search
        // instead of a key lookup.
        EXPECT_TRUE(host->Find<ChartUnitData>([&](const ChartUnitData& u) { return u->LocationId() == c->ToLocation(); }));
    }

    // Each weapon's kind and group has a row.
    for (const auto& weapon : *host->GetAll<WeaponData>()) {
        // The weapon's KindVariant takes the place of the group number in the match.
        EXPECT_TRUE(KindWeapon::Of(*host->GetAll<KindWeapon>(), weapon->Kind(), weapon->KindVariant())) << weapon->Id();
    }
    EXPECT_EQ(KindWeapon::HitVariantOf(*host->GetAll<KindWeapon>(), 3, 1), AssetVariantKind::Secondary);

    const auto owner = normal_skill::OfOwner(*host->GetAll<normal_skill>(), 2);
    // Entry 1 of the first pair is the owner's GroupKey10, which then selects the rows of that
    // group.
    EXPECT_EQ(normal_skill_type_group::Kinds(*host->GetAll<normal_skill_type_group>(), owner.FirstPairKeys()[1]),
              (std::vector<int32_t>{3}));
    EXPECT_EQ(host->Get<AffectionData>(3)->InitialValue(), 50);
    EXPECT_EQ(AtlasData::Text(host->Get<AtlasData>(2)->Text2()), "atlas_sub");
    EXPECT_EQ(EnemyGroup::OfGroup(*host, 1).size(), 2u);
    EXPECT_TRUE(host->Get<CommandSkillData>(1)->Flag6());
    EXPECT_EQ(host->Get<DropTableData>(2)->Value2(), 20);
    // Lookups such as HitVariantOf log an error on a miss, so this count also catches a miss that
    // the value checks let through.
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}
