#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/ItemEffectData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

using ItemEffectKind = masterdata::ItemEffectKind;

// An effect row of an item or a food (key: Id). Rows sharing GroupId form one effect group.
class ItemEffectData final : public TableRow<masterdata::ItemEffectData, masterdata::ItemEffectDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "ItemEffectData";
    using TableRow::TableRow;

    static constexpr int32_t MaxMoney = 999999;

    // Kinds 4 to 14: the meal modifiers of eaten foods.
    static constexpr bool IsMealKind(int32_t kind) { return kind >= 4 && kind <= 14; }
    // The neutral rate of a meal modifier: 1 for kind 8, 0 for the others.
    static constexpr float NeutralMealRate(int32_t kind) { return kind == 8 ? 1.0f : 0.0f; }

    ItemEffectKind Kind() const { return Get()->Kind(); }
    bool IsMoney() const { return Kind() == ItemEffectKind::Money; }
    // The enumerator name that keys the kind's texts; empty for a value without a member.
    std::string_view KindName() const { return masterdata::EnumNameItemEffectKind(Kind()); }

    // The rows of one group, in table order.
    static std::vector<ItemEffectData> Group(std::span<const ItemEffectData> effects, int32_t groupId);
    // The first row of a kind in table order (the icon of an active effect), or the empty row.
    static ItemEffectData FirstOfKind(std::span<const ItemEffectData> effects, ItemEffectKind kind);

    // The rate of a meal modifier row: Amount / 100 kept to two decimals, halves to even.
    float MealRate() const;
    // The amount a shop shows for this row of a food: Amount / 100 for kind 14, Amount - 100 for
    // kind 8 above 100, Amount otherwise. Items show Amount as stored.
    float FoodShopAmount() const;

    // Money of one pickup (kind 15): drawn from Value to Amount, both included (the bounds are
    // taken in order when the data swaps them).
    int32_t DrawMoney() const;
    // A drawn amount after the passive money-gain percentage and the meal rate of kind 14.
    static int32_t MoneyGain(int32_t drawn, int32_t gainPercent, float mealMoneyRate);
    // Money that count units are worth when commands grant, remove or list them (count x Value).
    int64_t MoneyFor(int32_t count) const { return static_cast<int64_t>(count) * Get()->Value(); }
    // A wallet balance after adding amount (negative to take), kept within 0..MaxMoney.
    static int32_t AddToWallet(int32_t balance, int64_t amount);
};

using ItemEffectDataList = TableList<ItemEffectData>;

}  // namespace orvane
