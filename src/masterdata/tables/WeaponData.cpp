/*
 * Turns a weapon row's raw columns into numbered weapon values, speed-scaled animator values, hit
 * gains and back-hit damage. Each method works from the row and its arguments alone, so the calls
 * need no order.
 */
#include "masterdata/tables/WeaponData.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace orvane {

int32_t WeaponData::WeaponValue(int n) const {
    const auto* w = Get();
    switch (n) {
        case 1: return w->Param5();
        case 2: return w->Param6();
        case 3: return w->Param7();
        case 4: return w->Param8();
        case 5: return w->Param9();
        case 6: return w->Param10();
        case 7: return w->Param11();
        case 8: return w->Param12();
        case 9: return w->Param13();
        case 10: return w->Param14();
        case 11: return w->Param15();
        case 12: return w->Param16();
        case 13: return w->Param17();
        case 14: return w->Param18();
        case 15: return w->Param19();
        case 16: return w->Param20();
        // The n + 4 pattern of the other cases breaks here, so an index formula would swap values
        // 17 and 18.
        case 17: return w->Param22();
        case 18: return w->Param21();
        case 20: return w->Param24();
        case CostPerSecondValue: throw std::invalid_argument("weapon value 19 is a float: use CostPerSecond");
        default: throw std::out_of_range("weapon value number outside 1..20");
    }
}

std::array<float, WeaponData::AnimatorValueCount> WeaponData::AnimatorValues(float speed) const {
    const auto* w = Get();
    return {w->AnimatorValue1() * speed, w->AnimatorValue2() * speed, w->AnimatorValue3() * speed,
            w->AnimatorValue4() * speed, w->AnimatorValue5() * speed, w->AnimatorValue6() * speed,
            w->AnimatorValue7() * speed, w->AnimatorValue8() * speed};
}

int32_t WeaponData::CategoryHitGain(int32_t category) const {
    if (category == HitCategoryA) return Get()->HitGainA();
    if (category == HitCategoryB1 || category == HitCategoryB2) return Get()->HitGainB();
    return 0;
}

int32_t WeaponData::BackHitDamage(int32_t damage) const {
    const float product = static_cast<float>(damage) * Get()->BackHitDamageRate();
    // NaN would fail both limit comparisons below and reach the integer cast, whose result is
    // undefined for it.
    if (std::isnan(product)) return 0;
    // In the default rounding mode 5 x 0.5 = 2.5 gives 2, and 7 x 0.5 = 3.5 gives 4.
    const double rounded = std::nearbyint(static_cast<double>(product));  // ties to even
    // Compared as double, which holds both int32_t limits exactly, where float would round the
    // maximum up to 2147483648. Infinite products are caught here too, before the cast.
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

}  // namespace orvane
