/*
 * Checks what a shop offers and what may be paid, which stake applies on a day, where the gauge
 * stops, and how the zone reached there changes the yaku draw. The shop and stake tests go through
 * a host over fixture tables, since their queries take one; the gauge and yaku tests work on plain
 * row lists. The gauge part forms a chain: a position gives a zone, variant and zone select
 * bonuses, and the bonuses raise the weights from which a yaku is picked.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>

#include "Fixture.h"
#include "engine/math/Random.h"
#include "masterdata/tables/FoodShopData.h"
#include "masterdata/tables/GambleMoneyData.h"
#include "masterdata/tables/GaugeData.h"
#include "masterdata/tables/GaugeTypeData.h"
#include "masterdata/tables/ItemShopData.h"
#include "masterdata/tables/YakuData.h"

using namespace orvane;

namespace {

// The Id is 64 bits wide, unlike those of the other builders here.
masterdata::ItemShopDataT Offer(int64_t id, int32_t shop, int32_t price, int32_t item) {
    masterdata::ItemShopDataT t;
    t.Id = id, t.ShopId = shop, t.Price = price, t.ItemId = item;
    return t;
}

// Takes level before day, while StakeRow takes day before level.
masterdata::GambleMoneyDataT Stake(int32_t id, int32_t level, int32_t day, int32_t stake) {
    masterdata::GambleMoneyDataT t;
    t.Id = id, t.MilestoneLevel = level, t.Day = day, t.Stake = stake;
    return t;
}

masterdata::GaugeDataT Widths(int32_t id, int32_t w0, int32_t w1, int32_t w2, int32_t w3) {
    masterdata::GaugeDataT t;
    t.Id = id, t.Zone0Width = w0, t.Zone1Width = w1, t.Zone2Width = w2, t.Zone3Width = w3;
    return t;
}

// The kind is given as a plain number and cast, so the expected bonus lists can be compared with
// it directly.
masterdata::GaugeTypeDataT Bonus(int32_t id, int32_t variant, int32_t zone, int32_t yaku, int32_t bonus) {
    masterdata::GaugeTypeDataT t;
    t.Id = id, t.Variant = variant, t.Zone = zone, t.Yaku = static_cast<YakuKind>(yaku), t.WeightBonus = bonus;
    return t;
}

masterdata::YakuDataT Yaku(int32_t id, int32_t kind, int32_t weight) {
    masterdata::YakuDataT t;
    t.Id = id, t.Kind = static_cast<YakuKind>(kind), t.Weight = weight;
    return t;
}

}  // namespace

TEST(ShopTables, StockIsTheShopsRowsByItemThenTableOrder) {
    auto dir = mdtest::DataFolder();
    // Shop 1 holds items 30, 10, 10 and 20, so the order is rows 2 and 4 (item 10, as in the
    // table), then the large Id (item 20), then row 1. Row 3 belongs to shop 2.
    auto host = t10::Host({t10::Table<ItemShopData>(
        dir, {Offer(1, 1, 50, 30), Offer(2, 1, 40, 10), Offer(3, 2, 10, 10), Offer(4, 1, 70, 10),
              Offer(int64_t{1} << 40, 1, 5, 20)})});
    std::vector<int64_t> ids;
    for (const auto& row : ItemShopData::Stock(*host, 1)) ids.push_back(row->Id());
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 4, int64_t{1} << 40, 1}));
    EXPECT_TRUE(ItemShopData::Stock(*host, 9).empty());
    // Cut down to 32 bits this key would become 0 and the row would not be found.
    EXPECT_TRUE(host->Get<ItemShopData>(int64_t{1} << 40));  // the 64-bit key

    const auto offer = host->Get<ItemShopData>(2);
    // Money equal to the price is enough.
    EXPECT_TRUE(offer.IsAffordable(40));
    EXPECT_FALSE(offer.IsAffordable(39));
}

TEST(ShopTables, FoodStockSortsByFood) {
    auto food = [](int64_t id, int32_t shop, int32_t foodId) {
        masterdata::FoodShopDataT t;
        t.Id = id, t.ShopId = shop, t.Price = 1, t.FoodId = foodId;
        return t;
    };
    auto dir = mdtest::DataFolder();
    auto host = t10::Host({t10::Table<FoodShopData>(dir, {food(1, 1, 3), food(2, 1, 1), food(3, 2, 2)})});
    const auto stock = FoodShopData::Stock(*host, 1);
    // The food number orders the rows, so row 2 with food 1 comes ahead of row 1 with food 3.
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(stock[0]->FoodId(), 1);
    EXPECT_EQ(stock[1]->FoodId(), 3);
}

TEST(GambleTables, TheStakeRowIsTheFirstOfDayAndCappedLevel) {
    auto dir = mdtest::DataFolder();
    // Rows 2 and 3 share day 1 and level 9, to show that the first one is taken.
    auto host = t10::Host({t10::Table<GambleMoneyData>(
        dir, {Stake(1, 0, 1, 100), Stake(2, 9, 1, 900), Stake(3, 9, 1, 1), Stake(4, 3, 2, 0)})});
    EXPECT_EQ(GambleMoneyData::StakeRow(*host, 1, 0)->Id(), 1);
    EXPECT_EQ(GambleMoneyData::StakeRow(*host, 1, 9)->Id(), 2);
    EXPECT_EQ(GambleMoneyData::StakeRow(*host, 1, 14)->Id(), 2);  // level above 9 reads as 9

    const auto zero = GambleMoneyData::StakeRow(*host, 2, 3);
    // A stake of 0 can be played with no money at all.
    EXPECT_TRUE(zero.CanPlay(0));
    const auto stake = GambleMoneyData::StakeRow(*host, 1, 0);
    EXPECT_TRUE(stake.CanPlay(100));
    EXPECT_FALSE(stake.CanPlay(99));
    const auto missing = GambleMoneyData::StakeRow(*host, 5, 0);
    EXPECT_FALSE(missing.HasBuffer());
    // The empty row is not a free game: without a buffer no amount of money is enough.
    EXPECT_FALSE(missing.CanPlay(999999));
}

TEST(GaugeTables, AStopFallsInTheInnermostInclusiveBand) {
    // Widths are percentages of a half-length of 510, added up from the centre. 10, 20, 30, 40 put
    // the borders at 51, 153, 306 and 510; in the second row the last border is 80 percent, 408.
    const auto gauges = t10::Rows<GaugeData>({Widths(1, 10, 20, 30, 40), Widths(2, 10, 20, 30, 20)});
    const GaugeData& full = gauges[0];
    // Borders belong to the inner zone and the sign does not matter: 51 and -51 are zone 0, -51.5
    // is zone 1. Past 510 there is no zone.
    const std::pair<float, std::optional<int32_t>> cases[] = {
        {0.0f, 0},    {51.0f, 0},    {-51.0f, 0},  {-51.5f, 1}, {153.0f, 1},
        {153.5f, 2},  {-306.0f, 2},  {306.5f, 3},  {510.0f, 3}, {-510.0f, 3}, {510.5f, std::nullopt}};
    for (auto [x, zone] : cases) EXPECT_EQ(full.ZoneOf(x), zone) << x;

    // 450 lies beyond 408, so the zone passed in is kept; 400 lies within it and gives zone 3.
    EXPECT_EQ(gauges[1].ZoneAfterStop(450.0f, 2), 2);  // outside every band: the zone stays
    EXPECT_EQ(gauges[1].ZoneAfterStop(400.0f, 0), 3);
    const GaugeData empty;  // no row 1: only the centre is zone 0
    EXPECT_EQ(empty.ZoneOf(0.0f), 0);
    EXPECT_EQ(empty.ZoneAfterStop(0.5f, 3), 3);

    // The inset is half of what the bands up to this zone leave free: zone 0 covers 20 of 200, so
    // 90 remain on either side; zone 2 covers 120, which leaves 40.
    EXPECT_FLOAT_EQ(full.BandInset(0, 200.0f), 90.0f);
    EXPECT_FLOAT_EQ(full.BandInset(2, 200.0f), 40.0f);
    EXPECT_FLOAT_EQ(full.BandInset(3, 200.0f), 0.0f);
}

TEST(GaugeTables, BonusesOfTheVariantAndZoneShiftTheYakuDraw) {
    // The yaku Ids are one above their kinds, so a mix-up of the two shows in the results.
    const auto yaku = t10::Rows<YakuData>({Yaku(1, 0, 1), Yaku(2, 1, 0), Yaku(3, 2, 3)});
    const auto gauge = t10::Rows<GaugeTypeData>({Bonus(1, 1, 0, 1, 5), Bonus(2, 1, 1, 0, 50), Bonus(3, 2, 0, 1, 50)});

    const auto none = GaugeTypeData::BonusOf(gauge, 3, 0);
    EXPECT_TRUE(none.empty());
    // Without a bonus the weights are 1, 0, 3: 0 picks Id 1, 1 to 3 pick Id 3, and Id 2 cannot
    // come up.
    for (auto [r, id] : {std::pair{0, 1}, {1, 3}, {3, 3}}) EXPECT_EQ(YakuData::Pick(yaku, none, r)->Id(), id) << r;

    const auto bonus = GaugeTypeData::BonusOf(gauge, 1, 0);  // weights 1, 5, 3
    EXPECT_EQ(bonus, (YakuData::Bonus{{1, 5}}));
    // The bonus lifts kind 1 from 0 to 5, so 1 to 5 now pick Id 2 and 6 to 8 pick Id 3.
    for (auto [r, id] : {std::pair{0, 1}, {1, 2}, {5, 2}, {6, 3}, {8, 3}})
        EXPECT_EQ(YakuData::Pick(yaku, bonus, r)->Id(), id) << r;

    engine::Random::InitState(77);
    std::map<int32_t, int> counts;
    for (int i = 0; i < 900; ++i) ++counts[GaugeTypeData::DrawYaku(gauge, yaku, 1, 0)->Id()];
    // Weight 5 of 9 over 900 draws expects 500; the margin of 60 is about four standard
    // deviations.
    EXPECT_NEAR(counts[2], 500, 60);
    EXPECT_FALSE(GaugeTypeData::DrawYaku(gauge, {}, 1, 0).HasBuffer());  // no rows: no result
}

TEST(GaugeTables, AKindRepeatedForOneVariantAndZoneIsRefused) {
    // Rows 1 and 3 give kind 2 twice for variant 1, zone 0, and the query throws instead of adding
    // them up or taking one. The same kind in zone 1 is no repeat, so that query still works.
    const auto gauge = t10::Rows<GaugeTypeData>({Bonus(1, 1, 0, 2, 5), Bonus(2, 1, 1, 2, 5), Bonus(3, 1, 0, 2, 1)});
    EXPECT_THROW(GaugeTypeData::BonusOf(gauge, 1, 0), std::invalid_argument);
    EXPECT_EQ(GaugeTypeData::BonusOf(gauge, 1, 1).size(), 1u);
}
