/*
 * Turns a body's base figures into final ones: Compute pairs each base entry with the matching
 * basic value and rate, and Figure does the arithmetic.
 */
#include "masterdata/tables/SoulParamater.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "masterdata/tables/BodyBasicParamater.h"

namespace orvane {

int32_t SoulParamater::Figure(int32_t base, int32_t basic, int32_t rate) {
    // The sum wraps as a 32-bit integer does.
    const auto s = static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(basic));
    // With base 30, basic 20 and rate 5, the sum 50 scales to 0.5 and then 2.5, which rounds to 2.
    const float scaled = static_cast<float>(s) * 0.01f;  // single precision, before the rate
    const float v = scaled * static_cast<float>(rate);
    if (std::isnan(v)) return 0;
    // Limits are checked first because casting an out-of-range float to an integer is undefined.
    if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::nearbyint(v));
}

SoulParamater::Figures SoulParamater::Compute(const Figures& base, const BodyBasicParamater& basic) const {
    return {Figure(base[0], basic->Life(), Get()->LifeRate()), Figure(base[1], basic->Stamina(), Get()->StaminaRate()),
            Figure(base[2], basic->Strength(), Get()->StrengthRate()), Figure(base[3], basic->Trunk(), Get()->TrunkRate())};
}

}  // namespace orvane
