/*
 * Folds the effect rows of eaten foods into one modifier per meal kind, held in an array indexed
 * by kind minus FirstKind. The constructor sets the neutral rates that Add then raises, and
 * EffectRate later compares against the same neutral values to see whether a kind is active.
 */
#include "masterdata/tables/MealModifiers.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "masterdata/tables/FoodData.h"
#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

MealModifiers::MealModifiers() {
    for (int32_t kind = FirstKind; kind <= LastKind; ++kind)
        modifiers_[kind - FirstKind].Rate = ItemEffectData::NeutralMealRate(kind);
}

void MealModifiers::Add(int32_t foodId, std::span<const ItemEffectData> group) {
    for (const auto& row : group) {
        const auto kind = static_cast<int32_t>(row.Kind());
        if (!ItemEffectData::IsMealKind(kind)) continue;
        Modifier& modifier = modifiers_[kind - FirstKind];
        modifier.FoodId = foodId;
        // The rate never drops, though the food id follows the latest food: 0.3 from food 1 and
        // then 0.1 from food 2 leaves food 2 with 0.3.
        modifier.Rate = std::max(row.MealRate(), modifier.Rate);
    }
}

MealModifiers MealModifiers::Of(const MasterDataHost& host, std::span<const int32_t> eatenFoods) {
    MealModifiers modifiers;
    const auto effects = host.GetAll<ItemEffectData>();
    if (!effects) return modifiers;
    for (int32_t foodId : eatenFoods) modifiers.Add(foodId, host.Get<FoodData>(foodId).EffectGroup(*effects));
    return modifiers;
}

const MealModifiers::Modifier& MealModifiers::Get(int32_t kind) const {
    // Checked before indexing, as std::array's operator[] does no range check of its own.
    if (!ItemEffectData::IsMealKind(kind)) throw std::out_of_range("no meal modifier of kind " + std::to_string(kind));
    return modifiers_[kind - FirstKind];
}

float MealModifiers::EffectRate(int32_t kind, const Combination& currentDish, bool hasDish) const {
    if (!hasDish || !ItemEffectData::IsMealKind(kind)) return 0.0f;
    // Exact float comparison works because an untouched rate is the very constant the constructor
    // stored.
    if (Get(kind).Rate == ItemEffectData::NeutralMealRate(kind)) return 0.0f;
    // The modifier only decides whether the kind is active; the value comes from the dish alone.
    return currentDish.MealEffectRate();
}

}  // namespace orvane
