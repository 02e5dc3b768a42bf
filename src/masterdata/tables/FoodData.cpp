/*
 * Derives a food's effect rows, its kind checks and the catalogue list from its table row. The
 * kind is compared as a plain number, so values outside the known range are handled as well.
 */
#include "masterdata/tables/FoodData.h"

#include <algorithm>

namespace orvane {

std::vector<ItemEffectData> FoodData::EffectGroup(std::span<const ItemEffectData> effects) const {
    return ItemEffectData::Group(effects, Get()->EffectGroupId());
}

bool FoodData::HasKnownKind() const {
    const auto kind = static_cast<int32_t>(Get()->Kind());
    return kind >= 0 && kind <= 6;
}

int32_t FoodData::ShopAnimationIndex() const {
    const auto kind = static_cast<int32_t>(Get()->Kind());
    // Kind 0 is known to HasKnownKind yet has no animation: 0 gives -1, 1 gives 0 and 6 gives 5.
    return kind >= 1 && kind <= 6 ? kind - 1 : -1;
}

std::vector<FoodData> FoodData::Catalogue(std::span<const FoodData> foods) {
    std::vector<FoodData> listed;
    for (const auto& food : foods)
        if (food->Listed()) listed.push_back(food);
    // Filtering comes first, so only listed foods are sorted.
    std::stable_sort(listed.begin(), listed.end(), [](const FoodData& a, const FoodData& b) { return a->Id() < b->Id(); });
    return listed;
}

}  // namespace orvane
