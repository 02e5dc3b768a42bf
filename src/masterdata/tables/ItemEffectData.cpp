/*
 * Picks effect rows out of a span and turns their whole-number fields into rates, shop figures and
 * money. The two lookups scan in table order and return row copies. MoneyGain takes an amount such
 * as DrawMoney yields, and AddToWallet applies the wallet bounds last.
 */
#include "masterdata/tables/ItemEffectData.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace orvane {

std::vector<ItemEffectData> ItemEffectData::Group(std::span<const ItemEffectData> effects, int32_t groupId) {
    std::vector<ItemEffectData> group;
    for (const auto& row : effects)
        if (row->GroupId() == groupId) group.push_back(row);
    return group;
}

ItemEffectData ItemEffectData::FirstOfKind(std::span<const ItemEffectData> effects, ItemEffectKind kind) {
    for (const auto& row : effects)
        if (row.Kind() == kind) return row;
    return {};
}

// Amount is whole, so the rounding only clears the error that multiplying by 0.01 may leave: 125
// gives 1.25.
float ItemEffectData::MealRate() const {
    // Round-to-nearest-even is the default floating-point rounding mode.
    return static_cast<float>(std::nearbyint(Get()->Amount() * 0.01 * 100.0) / 100.0);
}

float ItemEffectData::FoodShopAmount() const {
    const int32_t amount = Get()->Amount();
    if (Kind() == ItemEffectKind::MealMoney) return static_cast<float>(amount) / 100.0f;
    // Strictly above 100: 150 shows 50, while 100 itself still shows 100.
    if (Kind() == ItemEffectKind::MealParameter8 && amount > 100) return static_cast<float>(amount - 100);
    return static_cast<float>(amount);
}

int32_t ItemEffectData::DrawMoney() const {
    const int32_t low = std::min(Get()->Value(), Get()->Amount());
    const int32_t high = std::max(Get()->Value(), Get()->Amount());
    // Range excludes its upper end; at the top of int32 that end itself is left out.
    return engine::Random::Range(low, high == INT32_MAX ? high : high + 1);
}

int32_t ItemEffectData::MoneyGain(int32_t drawn, int32_t gainPercent, float mealMoneyRate) {
    // The bonus is worked out from the truncated base, so the order matters: 15 drawn at 150
    // percent is 22.5, cut to 22; a meal rate of 0.25 adds 5.5, rounded to 6, for 28.
    const double base = std::trunc(static_cast<double>(drawn) * (static_cast<double>(gainPercent) / 100.0));
    const double total = base + std::nearbyint(base * static_cast<double>(mealMoneyRate));
    // Clamped while still a double, because converting an out-of-range double to int32_t is
    // undefined.
    return static_cast<int32_t>(std::clamp(total, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

int32_t ItemEffectData::AddToWallet(int32_t balance, int64_t amount) {
    // Added in 64 bits so that a large amount meets the clamp instead of overflowing int32_t.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(balance) + amount, 0, MaxMoney));
}

}  // namespace orvane
