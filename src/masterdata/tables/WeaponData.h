#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponData_generated.h"

namespace orvane {

// A row of the weapon table (key: Id).
class WeaponData final : public TableRow<masterdata::WeaponData, masterdata::WeaponDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponData";
    // The weapon values of a character's parameter block, numbered from 1; value 19 is a float.
    static constexpr int WeaponValueCount = 20;
    static constexpr int CostPerSecondValue = 19;
    static constexpr int AnimatorValueCount = 8;
    // Hit categories with a gain of their own.
    static constexpr int32_t HitCategoryA = 17;
    static constexpr int32_t HitCategoryB1 = 20;
    static constexpr int32_t HitCategoryB2 = 38;

    using TableRow::TableRow;

    // Integer weapon value n (1..20, not 19) of the parameter block: Param5..Param20 give values 1..16,
    // Param22 value 17, Param21 value 18 (crossed), Param24 value 20.
    // std::out_of_range outside 1..20, std::invalid_argument for the float value 19.
    int32_t WeaponValue(int n) const;
    // Weapon value 19: the cost per second of a lasting state.
    float CostPerSecond() const { return (*this)->Param23(); }

    // The eight animator values in slot order, each multiplied by speed.
    std::array<float, AnimatorValueCount> AnimatorValues(float speed = 1.0f) const;

    // The status gain of a hit's category: HitGainA for 17, HitGainB for 20 and 38, 0 otherwise.
    // HitGain is added on top for every hit that passes its check.
    int32_t CategoryHitGain(int32_t category) const;

    // Damage of a hit not from the front: the nearest integer of damage x BackHitDamageRate, halves to
    // even; a product outside the int range is held at its ends, a NaN rate gives 0.
    int32_t BackHitDamage(int32_t damage) const;
};

using WeaponDataList = TableList<WeaponData>;

}  // namespace orvane
