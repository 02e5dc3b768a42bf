/*
 * Checks the dish, food and meal-modifier rules on a handful of hand-made rows. The helpers fill
 * native objects, t8::Rows packs them into one list buffer and reads them back as row objects, and
 * the static rules take the resulting vector. The last test goes through a host instead, because
 * MealModifiers::Of gets its foods and effects there, so its tables are first written to a data
 * folder and named in a catalog. Several results depend on table order, which makes the order
 * inside the braces part of the input.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/MealModifiers.h"

using namespace orvane;
using t8::Native;

namespace {

// The rate is a percentage: 120 reads back as a meal rate of 1.2.
Native<Combination> Dish(int32_t id, int32_t a, int32_t b, int32_t rate) {
    Native<Combination> d;
    d.Id = id;
    d.FoodA = a;
    d.FoodB = b;
    d.Rate = rate;
    return d;
}

Native<FoodData> Food(int32_t id, int32_t group, bool listed, FoodKind kind = FoodKind::Plain) {
    Native<FoodData> f;
    f.Id = id;
    f.EffectGroupId = group;
    f.Listed = listed;
    f.Kind = kind;
    return f;
}

}  // namespace

TEST(FoodTables, ADishIsTheFirstRowPairingTheTwoFoodsInEitherOrder) {
    const auto dishes = t8::Rows<Combination>({Dish(1, 10, 20, 120), Dish(2, 20, 10, 200), Dish(3, 30, 30, 110)});
    EXPECT_EQ(Combination::Of(dishes, 10, 20)->Id(), 1);
    // Row 2 stores exactly this order and has the higher rate, yet row 1 is expected: the position
    // in the table decides, not the argument order or the rate.
    EXPECT_EQ(Combination::Of(dishes, 20, 10)->Id(), 1);
    EXPECT_EQ(Combination::Of(dishes, 30, 30)->Id(), 3);
    // A food pairs with itself only through a row naming it twice, as row 3 does for 30. Food 10
    // stands in two rows, but never on both sides.
    EXPECT_FALSE(Combination::Of(dishes, 10, 10).HasBuffer());
    // The first food eaten pairs with -1 and makes no dish.
    EXPECT_FALSE(Combination::Of(dishes, Combination::NoDish, 10).HasBuffer());
}

TEST(FoodTables, ANewDishReplacesTheCurrentOneAtAnEqualOrHigherRate) {
    const auto dishes = t8::Rows<Combination>({Dish(1, 1, 2, 120), Dish(2, 2, 3, 120), Dish(3, 3, 4, 110)});
    // The flag tells whether there is a current dish at all; without one, even the lowest rate
    // here is accepted.
    EXPECT_TRUE(dishes[2].Replaces(Combination(), false));
    EXPECT_TRUE(dishes[1].Replaces(dishes[0], true));
    EXPECT_FALSE(dishes[2].Replaces(dishes[0], true));
    // A current dish without a row has rate 0: any dish replaces it, and its meal rate is 0.
    EXPECT_TRUE(dishes[2].Replaces(Combination(), true));
    EXPECT_FLOAT_EQ(Combination().MealEffectRate(), 0.0f);
    EXPECT_FLOAT_EQ(dishes[0].MealEffectRate(), 1.2f);
    // A rate above 1 is shown as its gain, (1.2 - 1) * 100 = 20, while one below 1 is shown whole,
    // 0.8 * 100 = 80.
    EXPECT_FLOAT_EQ(Combination::RatePercent(1.2f), 20.0f);
    EXPECT_FLOAT_EQ(Combination::RatePercent(0.8f), 80.0f);
}

TEST(FoodTables, DishListsSortByTheSmallerFood) {
    const auto dishes = t8::Rows<Combination>({Dish(1, 9, 5, 100), Dish(2, 3, 8, 100), Dish(3, 7, 4, 100)});
    std::vector<int32_t> ids;
    for (const auto& d : Combination::Listed(dishes)) ids.push_back(d->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 1}));
}

TEST(FoodTables, FoodsNameTheirEffectGroupAndTheCatalogueListsTheFlaggedOnesById) {
    Native<ItemEffectData> fx;
    fx.Id = 1;
    fx.GroupId = 40;
    fx.Kind = ItemEffectKind::MealParameter8;
    fx.Amount = 120;
    const auto effects = t8::Rows<ItemEffectData>({fx});
    const auto foods = t8::Rows<FoodData>({Food(5, 40, true), Food(2, 41, false), Food(3, 40, true)});
    // The group is matched against GroupId, not Id: the single effect row has Id 1 and group 40,
    // so food 5 finds it and food 2, with group 41, finds nothing.
    ASSERT_EQ(foods[0].EffectGroup(effects).size(), 1u);
    EXPECT_TRUE(foods[1].EffectGroup(effects).empty());
    std::vector<int32_t> ids;
    for (const auto& f : FoodData::Catalogue(foods)) ids.push_back(f->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 5}));
    // A missing food reads group 0.
    EXPECT_EQ(FoodData()->EffectGroupId(), 0);
}

TEST(FoodTables, TheKindSelectsTheAnimationAndOnlyZeroToSixAreKnown) {
    // Only the first element spells out std::tuple, since the element type of the list is deduced
    // from it and bare braces have no type. Kind 0 is known but has no animation, so an index of
    // -1 alone does not mark an unknown kind.
    for (auto [kind, animation, known] : {std::tuple{0, -1, true}, {1, 0, true}, {6, 5, true}, {7, -1, false},
                                          {-1, -1, false}}) {
        const auto food = t8::Rows<FoodData>({Food(1, 1, true, static_cast<FoodKind>(kind))})[0];
        EXPECT_EQ(food.ShopAnimationIndex(), animation) << kind;
        EXPECT_EQ(food.HasKnownKind(), known) << kind;
    }
}

TEST(FoodTables, MealModifiersKeepTheHighestRateAndTheLastFoodOfTheKind) {
    auto dir = mdtest::DataFolder();
    std::vector<Native<ItemEffectData>> effects;
    // Groups 10, 20 and 30 belong to foods 1, 2 and 3. Kind 8 stands in two groups with the higher
    // amount first, so that the best rate and the last food come from different rows.
    for (auto [id, group, kind, amount] : {std::tuple{1, 10, 8, 130}, {2, 10, 5, 50}, {3, 20, 8, 110},
                                           {4, 20, 1, 99}, {5, 30, 14, 25}}) {
        Native<ItemEffectData> e;
        e.Id = id;
        e.GroupId = group;
        e.Kind = static_cast<ItemEffectKind>(kind);
        e.Amount = amount;
        effects.push_back(e);
    }
    // The table files are written while the argument list is evaluated, so they are on disk before
    // the host is created.
    auto host = mdtest::Host(mdtest::Set({mdtest::Catalog(
        "tables", {t8::Table<ItemEffectData>(dir, effects),
                   t8::Table<FoodData>(dir, {Food(1, 10, true), Food(2, 20, true), Food(3, 30, true)})})}));

    const std::vector<int32_t> eaten{1, 2};
    const auto modifiers = MealModifiers::Of(*host, eaten);
    EXPECT_EQ(modifiers.Get(8).FoodId, 2);  // the last food with a kind-8 row, at the higher rate of food 1
    // The higher of 130 and 110, divided by 100. Food 2 takes over the food id although its own
    // rate loses.
    EXPECT_FLOAT_EQ(modifiers.Get(8).Rate, 1.3f);
    EXPECT_EQ(modifiers.Get(5).FoodId, 1);
    EXPECT_FLOAT_EQ(modifiers.Get(5).Rate, 0.5f);
    EXPECT_EQ(modifiers.Get(14).FoodId, MealModifiers::NoFood);
    // Food 2 does have a kind-1 row, but that kind has no modifier to ask for, and Get throws
    // instead of returning a neutral value.
    EXPECT_THROW(modifiers.Get(1), std::out_of_range);

    const auto dish = t8::Rows<Combination>({Dish(1, 1, 2, 150)})[0];
    // The result is the dish's own 150 / 100, neither the modifier's 1.3 nor the product 1.95. The
    // modifier only decides whether the dish applies to this kind.
    EXPECT_FLOAT_EQ(modifiers.EffectRate(8, dish, true), 1.5f);
    EXPECT_FLOAT_EQ(modifiers.EffectRate(8, dish, false), 0.0f);
    EXPECT_FLOAT_EQ(modifiers.EffectRate(14, dish, true), 0.0f);  // neutral: no food carries kind 14
    EXPECT_FLOAT_EQ(modifiers.EffectRate(3, dish, true), 0.0f);
    // No eaten food carries kind 8: its rate stays neutral and the dish gives it nothing.
    const std::vector<int32_t> bread{3};
    EXPECT_FLOAT_EQ(MealModifiers::Of(*host, bread).EffectRate(8, dish, true), 0.0f);
    EXPECT_FLOAT_EQ(MealModifiers::Of(*host, bread).Get(14).Rate, 0.25f);
}
