/*
 * Turns an eaten food into effects and looks for the dish it completes. ForEachRow resolves a food
 * to its effect group and passes each row with its handler to a callable; Eat and ApplyDish share
 * it but call different handler entry points. Eat leaves its result in two places, LastCombination
 * and the character's food entry, and ApplyDish later reads both. Awake has to run before either,
 * since rows find their handlers in the map it fills.
 */
#include "gameplay/FoodEffectRegistry.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/effects/FoodEffects.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/FoodData.h"
#include "save/AchievementService.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace orvane {

namespace {

// Looked up on each call rather than kept, so the rows come from the tables the global state holds
// at that moment.
IEffectTableLookup& EffectTables() {
    const engine::Ref<BattleTableLookup> tables = GlobalGameState::BattleTables();
    if (!tables || !tables->EffectTables)
        throw engine::NullReferenceException("FoodEffectRegistry: no effect tables in this scene");
    return *tables->EffectTables;
}

// Without master data the result is an empty row, so callers test HasBuffer before reading a
// field.
Combination DishRow(int32_t id) {
    return MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<Combination>(id) : Combination();
}

}  // namespace

void FoodEffectRegistry::Awake() {
    Handlers[1] = std::make_shared<FoodRecoveryEffect>();
    Handlers[2] = std::make_shared<FoodPercentRecoveryEffect>();
    Handlers[3] = std::make_shared<FoodValue5Effect>();
    // One class serves several kinds here and on the next line; each instance is told its kind,
    // which is what tells them apart.
    for (int32_t kind = 4; kind <= 7; ++kind) Handlers[kind] = std::make_shared<MealParameterEffect>(kind);
    for (int32_t kind = 8; kind <= 14; ++kind) Handlers[kind] = std::make_shared<MealRateEffect>(kind);
    GlobalGameState::SetFoodEffects(engine::Ref<FoodEffectRegistry>(this));
}

template <class Apply>
void FoodEffectRegistry::ForEachRow(int32_t foodId, Apply apply) {
    const FoodData food = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<FoodData>(foodId) : FoodData();
    // An empty row stands for absent master data as well as for an unknown id, so both end in the
    // same error.
    if (!food.HasBuffer()) {
        engine::Debug::LogError(fmt::format(fmt::runtime(MissingFoodLog), foodId));
        return;
    }
    // A copy: a handler may ask the cache for further groups.
    const std::vector<ItemEffectData> rows = EffectTables().GetEffectRows(food->EffectGroupId());
    for (const ItemEffectData& row : rows) {
        // Uses find, not operator[], which would insert an empty handler for each unknown kind.
        const auto handler = Handlers.find(static_cast<int32_t>(row.Kind()));
        if (handler != Handlers.end() && handler->second) apply(*handler->second, row);
    }
}

void FoodEffectRegistry::Eat(int32_t foodId) {
    ForEachRow(foodId, [&](ItemEffect& handler, const ItemEffectData& row) { handler.Apply(foodId, row); });
    // ForEachRow doesn't report whether the food exists, so the row is tested again here. An
    // unknown food stops before it can be recorded or counted.
    if (!MasterDataHost::HasInstance() || !MasterDataHost::Instance()->Get<FoodData>(foodId).HasBuffer()) return;

    CharacterStatusRegistry& registry = *CharacterStatusRegistry::Instance();
    // Without the active character's entry there is no dish and nothing to record the food in; the
    // meal still counts in the play records.
    if (!registry.FindCurrentFoodData()) {
        CountMeal(foodId);
        return;
    }

    // Read before AddEatenDish below records this food; otherwise the pair would no longer be the
    // previous food and this one.
    const int32_t lastFood = registry.GetLastEatenDish();
    const auto dishes = MasterDataHost::Instance()->GetAll<Combination>();
    const Combination dish = dishes ? Combination::Of(*dishes, lastFood, foodId) : Combination();
    if (dish.HasBuffer()) {
        CharacterFoodDataT& entry = *registry.FindCurrentFoodData();
        if (entry.DishId == Combination::NoDish) {
            entry.DishId = dish->Id();
        } else {
            const Combination current = DishRow(entry.DishId);
            // Ties go to the newer dish: against a current rate of 120, a dish of 120 replaces it
            // and one of 110 does not. A stored id without a row is replaced as well, and testing
            // that first keeps Rate from being read on an empty row.
            if (!current.HasBuffer() || dish->Rate() >= current->Rate()) entry.DishId = dish->Id();
        }
        // Announced for each dish found, even when the entry has just kept its better one.
        GameState::CombinationEvents.OnNext(dish);
        std::vector<int32_t>& found = GameState::KnownCombinationIds;
        // The search keeps each id in the list once, however often the dish is made.
        if (std::find(found.begin(), found.end(), dish->Id()) == found.end()) found.push_back(dish->Id());
        AchievementService::Instance()->Unlock47Now();
        // Set regardless of which dish the entry kept, so the two can differ. ApplyDish then takes
        // the foods from this one and the rate from the entry's.
        LastCombination = dish;
    }
    registry.AddEatenDish(foodId);
    registry.RecomputeMealModifiers();
    CountMeal(foodId);
}

void FoodEffectRegistry::CountMeal(int32_t foodId) {
    // Incremented before the achievement call, so that call runs with this meal already counted.
    GameState::PlayRecords.IncrementFoodCount(foodId);
    AchievementService::Instance()->Unlock48Now();
}

void FoodEffectRegistry::ApplyDish() {
    const Combination dish = LastCombination;
    const CharacterFoodDataT* entry = CharacterStatusRegistry::Instance()->FindCurrentFoodData();
    const Combination current = entry ? DishRow(entry->DishId) : Combination();
    if (!dish.HasBuffer() || !current.HasBuffer()) return;
    Busy = true;
    // Lowers Busy on leaving the scope, also when the effect tables are missing and ForEachRow
    // throws. Without it IsApplyingDish would stay true after an exception.
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{Busy};
    const int32_t rate = current->Rate();
    // All rows of the first food run before those of the second. A food without a row is logged
    // and the other one is still applied.
    for (const int32_t food : {dish->FoodA(), dish->FoodB()})
        ForEachRow(food, [&](ItemEffect& handler, const ItemEffectData& row) { handler.ApplyWithRate(food, row, rate); });
    CharacterStatusRegistry::Instance()->RecomputeMealModifiers();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodEffectRegistry, FoodEffectRegistry)
