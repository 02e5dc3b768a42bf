#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "masterdata/tables/Combination.h"
#include "masterdata/tables/ItemEffectData.h"

namespace orvane {

class MasterDataHost;

// The meal modifiers of one character (kinds 4 to 14), worked out from the foods it ate.
class MealModifiers {
public:
    static constexpr int32_t FirstKind = 4;
    static constexpr int32_t LastKind = 14;
    static constexpr int32_t NoFood = -1;

    struct Modifier {
        int32_t FoodId = NoFood;
        float Rate = 0.0f;
    };

    // Every modifier at (no food, its neutral rate).
    MealModifiers();

    // Applies the meal rows of one eaten food's group: a kind's modifier takes the food's id and the
    // larger of the row's rate and the rate it holds.
    void Add(int32_t foodId, std::span<const ItemEffectData> group);
    // The modifiers of an eaten-food list, in list order.
    static MealModifiers Of(const MasterDataHost& host, std::span<const int32_t> eatenFoods);

    // The modifier of a kind from 4 to 14 (std::out_of_range for another kind).
    const Modifier& Get(int32_t kind) const;
    // The meal-effect rate of a kind: the current dish's Rate x 0.01, or 0 without a dish, for a kind
    // outside 4 to 14, or while the kind's modifier holds its neutral rate.
    float EffectRate(int32_t kind, const Combination& currentDish, bool hasDish) const;

private:
    std::array<Modifier, LastKind - FirstKind + 1> modifiers_;
};

}  // namespace orvane
