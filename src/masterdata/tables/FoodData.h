#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/FoodData_generated.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

using FoodKind = masterdata::FoodKind;

// A food row (key: Id). EffectGroupId names the effect rows that apply when it is eaten.
class FoodData final : public TableRow<masterdata::FoodData, masterdata::FoodDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "FoodData";
    using TableRow::TableRow;

    // The effect rows of the food, in table order.
    std::vector<ItemEffectData> EffectGroup(std::span<const ItemEffectData> effects) const;
    // Kind within 0 to 6.
    bool HasKnownKind() const;
    // The purchase animation, 0 to 5 (kinds 1 to 6), or -1 for none.
    int32_t ShopAnimationIndex() const;

    // The foods of the catalogue screen: Listed, ascending Id.
    static std::vector<FoodData> Catalogue(std::span<const FoodData> foods);
};

using FoodDataList = TableList<FoodData>;

}  // namespace orvane
