#include "masterdata/tables/ChartUnitData.h"

namespace orvane {

int32_t ChartUnitData::State(const std::vector<ChartOpeningFlags>& opening,
                             const std::vector<ChartGlowingFlags>& glowing, const ChartFlagTest& isSet) const {
    const auto* r = Get();
    if (ChartOpeningFlags::IsOpen(opening, r->OpeningKey(), isSet)) return StateOpen;
    if (r->GlowKeyA() <= 0 && r->GlowKeyB() <= 0) return StatePlain;
    if (ChartGlowingFlags::Holds(glowing, r->GlowKeyA(), r->GlowAllA(), isSet)) return StateGlowA;
    if (ChartGlowingFlags::Holds(glowing, r->GlowKeyB(), r->GlowAllB(), isSet)) return StateGlowB;
    return StatePlain;
}

std::optional<ChartUnitData::PeriodPart> ChartUnitData::PeriodWordOf(int32_t period) {
    if (period < 0 || period > 14) return std::nullopt;
    return PeriodPart{(period - 1) / 2, period % 2 == 1};  // truncates toward zero: 0 gives word 0
}

}  // namespace orvane
