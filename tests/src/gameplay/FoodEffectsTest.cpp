#include "src/gameplay/EffectScene.h"

#include "character/status/StatusSetup2.h"
#include "gameplay/FoodEffectRegistry.h"
#include "gameplay/effects/FoodEffects.h"
#include "save/PlayRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace food_effects_test {

using namespace orvane;
using effect_scene::Notice;
using Kind = ItemEffectKind;

// Food 1 heals by 5, food 2 by 10 % of the active body's maximum, food 3 and food 4 bring kind-9 and
// kind-8 rows. Dishes: 50 = foods 1 and 2 (level 50), 51 = foods 3 and 1 (level 30), 52 = food 3
// twice (level 50).
struct FoodScene : effect_scene::Scene {
    engine::Ref<FoodEffectRegistry> registry;
    std::vector<int32_t> dishes;
    rx::Disposable dishSubscription;

    FoodScene() {
        Add("FoodData", R"([{"Id": 1, "EffectGroupId": 100}, {"Id": 2, "EffectGroupId": 200},
                            {"Id": 3, "EffectGroupId": 300}, {"Id": 4, "EffectGroupId": 400}])");
        Add("ItemEffectData", R"([{"Id": 1, "GroupId": 100, "Kind": 1, "Amount": 5},
                                  {"Id": 2, "GroupId": 200, "Kind": 2, "Amount": 10},
                                  {"Id": 3, "GroupId": 300, "Kind": 9, "Amount": 20},
                                  {"Id": 4, "GroupId": 400, "Kind": 8, "Amount": 120},
                                  {"Id": 5, "GroupId": 401, "Kind": 8, "Amount": 100},
                                  {"Id": 6, "GroupId": 500, "Kind": 4, "Amount": 20},
                                  {"Id": 7, "GroupId": 600, "Kind": 6, "Amount": 10}])");
        Add("Combination", R"([{"Id": 50, "FoodA": 1, "FoodB": 2, "Rate": 50}, {"Id": 51, "FoodA": 3, "FoodB": 1, "Rate": 30},
                               {"Id": 52, "FoodA": 3, "FoodB": 3, "Rate": 50}])");
        Host();
        registry = engine::GameObject::Create("Food")->AddComponent<FoodEffectRegistry>();
        dishSubscription = GameState::CombinationEvents.Subscribe([this](const Combination& c) { dishes.push_back(c->Id()); });
    }
    ~FoodScene() { dishSubscription.Dispose(); }

    ItemEffectData Row(int32_t group) { return cache->GetEffectRows(group).at(0); }
};

TEST(FoodEffects, ADishIsAnUnorderedPairWithTheFoodBeforeAndTheBetterOneIsKept) {
    FoodScene s;
    CharacterFoodDataT& entry = s.MakeActive();
    EXPECT_EQ(GlobalGameState::FoodEffects(), s.registry);

    s.registry->Eat(2);
    s.registry->Eat(2);  // no dish pairs food 2 with itself
    EXPECT_TRUE(s.dishes.empty());
    s.registry->Eat(1);  // 2 then 1 makes dish 50 (listed as 1 and 2)
    EXPECT_EQ(s.dishes, std::vector<int32_t>{50});
    EXPECT_EQ(entry.DishId, 50);
    s.registry->Eat(3);  // 1 then 3: dish 51 of level 30 stays behind 50, but is the last dish
    EXPECT_EQ(s.dishes, (std::vector<int32_t>{50, 51}));
    EXPECT_EQ(entry.DishId, 50);
    EXPECT_EQ(s.registry->LastCombination->Id(), 51);
    EXPECT_EQ(*entry.FoodIds, (std::vector<int32_t>{2, 2, 1, 3}));
    EXPECT_EQ(GameState::KnownCombinationIds, (std::vector<int32_t>{50, 51}));

    // The dish step applies the last dish's foods (3, then 1) with the current dish's rate 50.
    s.notices.clear();
    const int32_t before = s.life->CurrentValue();
    s.registry->ApplyDish();
    EXPECT_FALSE(s.registry->IsApplyingDish());
    EXPECT_EQ(s.notices, (std::vector<Notice>{{Kind::MealParameter9, 50, 3}, {Kind::Recovery, 50, 1}}));
    EXPECT_EQ(s.life->CurrentValue(), std::min(100, before + 50));

    s.registry->Eat(3);  // 3 twice: dish 52 of the same level replaces 50
    EXPECT_EQ(entry.DishId, 52);
    EXPECT_EQ(GameState::KnownCombinationIds, (std::vector<int32_t>{50, 51, 52}));
}

TEST(FoodEffects, MealRateRowsAnnounceOnlyWhatBeatsTheirSlot) {
    FoodScene s;
    s.MakeActive();
    CharacterStatusRegistry& statuses = *CharacterStatusRegistry::Instance();
    MealRateEffect nine(9), eight(8);

    statuses.MealModifier(9).Rate = 0.1f;
    nine.Apply(3, s.Row(300));  // 20 % beats 0.1
    statuses.MealModifier(9).Rate = 0.2f;
    nine.Apply(3, s.Row(300));
    EXPECT_EQ(s.notices, (std::vector<Notice>{{Kind::MealParameter9, 20, 3}}));

    // Kind 8's neutral rate is 1.0: only a row above 100 shows.
    s.notices.clear();
    eight.Apply(4, s.Row(401));
    eight.Apply(4, s.Row(400));
    EXPECT_EQ(s.notices, (std::vector<Notice>{{Kind::MealParameter8, 120, 4}}));

    // With dish rates, a handler announces only a rate above its highest so far.
    s.notices.clear();
    nine.ApplyWithRate(3, s.Row(300), 40);
    nine.ApplyWithRate(3, s.Row(300), 30);
    nine.ApplyWithRate(3, s.Row(300), 40);
    EXPECT_EQ(s.notices, (std::vector<Notice>{{Kind::MealParameter9, 40, 3}}));
    EXPECT_EQ(nine.HighestRate(), 40);
}

// The play record's count of the food, 0 without an entry.
int32_t TimesEaten(int32_t food) {
    const auto& counts = GameState::PlayRecords.Record()->FoodCounts;
    if (!counts) return 0;
    for (const auto& pair : *counts)
        if (pair.FoodId == food) return pair.Count;
    return 0;
}

TEST(FoodEffects, AFullLifeTakesNoRecoveryAndAMealWithoutABodyIsCountedButNotRecorded) {
    FoodScene s;
    s.MakeActive();
    s.life->SetValue(100);
    s.registry->Eat(1);
    s.registry->Eat(2);
    EXPECT_EQ(s.life->CurrentValue(), 100);
    EXPECT_TRUE(s.notices.empty());
    EXPECT_EQ(TimesEaten(1), 1);

    // Without an active body the rows still reach the player; nothing is recorded in the entries.
    CharacterStatusRegistry& statuses = *CharacterStatusRegistry::Instance();
    statuses.ActiveBody = {};
    statuses.ActiveBodyComponent = {};
    s.life->SetValue(50);
    s.dishes.clear();
    s.registry->Eat(1);
    EXPECT_EQ(s.life->CurrentValue(), 55);
    EXPECT_EQ(*statuses.FoodEntries.back().FoodIds, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(s.dishes.empty());
    EXPECT_EQ(TimesEaten(1), 2) << "the meal counts in the play records all the same";

    // A dish step without a dish does nothing.
    auto fresh = engine::GameObject::Create("Food2")->AddComponent<FoodEffectRegistry>();
    s.notices.clear();
    fresh->ApplyDish();
    EXPECT_FALSE(fresh->IsApplyingDish());
    EXPECT_TRUE(s.notices.empty());
}

// The soul's life 200 and strength 300; the active body's individual values 40 (life) and 60
// (strength), its calculator bonuses 0; its current dish 50 (rate 50 %).
TEST(FoodEffects, MealParameterGainsScaleTheSoulsValueByTheBodysCorrections) {
    FoodScene s;
    CharacterFoodDataT& entry = s.MakeActive();
    entry.DishId = 50;
    s.status->StatusRecord->IndividualValue1 = 40;
    s.status->StatusRecord->IndividualValue3 = 60;
    auto soul = engine::GameObject::Create("Soul")->AddComponent<StatusSetup2>();
    soul->Status = std::make_shared<LifeStat>(0, 999, 200);
    soul->Strength = std::make_shared<StrengthStat>(1, 999999, 300);
    GlobalGameState::SetStatusSetup(soul);
    CharacterStatusRegistry& statuses = *CharacterStatusRegistry::Instance();
    MealParameterEffect life(4), strength(6);

    life.Apply(9, s.Row(500));  // p = R(40 x 0.01 x 200) = 80; R(80 x 0.2)
    statuses.MealModifier(4).Rate = 0.2f;
    life.Apply(9, s.Row(500));  // the slot already grants 0.2
    EXPECT_EQ(s.notices, (std::vector<Notice>{{Kind::MealParameter4, 16, 9}}));

    s.notices.clear();
    life.ApplyWithRate(9, s.Row(500), 50);      // R((80 + R(16)) x 0.5)
    life.ApplyWithRate(9, s.Row(500), 30);      // not above 50
    strength.ApplyWithRate(9, s.Row(600), 40);  // R(0.4 x 180)
    EXPECT_EQ(s.notices, (std::vector<Notice>{{Kind::MealParameter4, 48, 9}, {Kind::MealParameter6, 72, 9}}));

    // Without the soul's values nothing is announced: none registered, or the soul-status hook unset.
    GlobalGameState::SetStatusSetup({});
    s.notices.clear();
    MealParameterEffect(4).ApplyWithRate(9, s.Row(500), 50);
    EXPECT_TRUE(s.notices.empty());
    GlobalGameState::SetStatusSetup(soul);
    {
        const effect_scene::UnsetEffectTargetHooks unset;
        MealParameterEffect(4).ApplyWithRate(9, s.Row(500), 50);
    }
    EXPECT_TRUE(s.notices.empty());
    MealParameterEffect(4).ApplyWithRate(9, s.Row(500), 50);
    EXPECT_EQ(s.notices, (std::vector<Notice>{{Kind::MealParameter4, 48, 9}})) << "the registered hook is back";
}

}  // namespace food_effects_test
