/*
 * Turns a chart unit's row into a display state and splits period numbers into a word index and a
 * half flag. The table-based State wraps the opening and glowing row tests in lambdas and hands
 * them to the overload that holds the rule. RefreshedState follows a similar order, but keys the
 * opening test by Id and falls back to the state passed in.
 */
#include "masterdata/tables/ChartUnitData.h"

namespace orvane {

int32_t ChartUnitData::State(const std::vector<ChartOpeningFlags>& opening,
                             const std::vector<ChartGlowingFlags>& glowing, const ChartFlagTest& isSet) const {
    // The lambdas refer to this call's arguments, which outlive the nested call that uses them.
    return State([&](int32_t key) { return ChartOpeningFlags::IsOpen(opening, key, isSet); },
                 [&](int32_t key, bool all) { return ChartGlowingFlags::Holds(glowing, key, all, isSet); });
}

int32_t ChartUnitData::State(const OpeningTest& isOpen, const GlowTest& glows) const {
    const auto* r = Get();
    // The order of the tests is the priority: open hides both glows, and glow A hides glow B.
    if (isOpen(r->OpeningKey())) return StateOpen;
    if (r->GlowKeyA() <= 0 && r->GlowKeyB() <= 0) return StatePlain;
    if (glows(r->GlowKeyA(), r->GlowAllA())) return StateGlowA;
    if (glows(r->GlowKeyB(), r->GlowAllB())) return StateGlowB;
    return StatePlain;
}

int32_t ChartUnitData::RefreshedState(int32_t current, const OpeningTest& isOpen, const GlowTest& glows) const {
    const auto* r = Get();
    if (isOpen(r->Id())) return StateOpen;
    // No glow set is asked here, so a unit that already glows keeps that state instead of turning
    // plain.
    if (r->GlowKeyA() < 1 && r->GlowKeyB() < 1) return current;
    if (glows(r->GlowKeyA(), r->GlowAllA())) return StateGlowA;
    if (glows(r->GlowKeyB(), r->GlowAllB())) return StateGlowB;
    return current;
}

std::optional<ChartUnitData::PeriodPart> ChartUnitData::PeriodWordOf(int32_t period) {
    if (period < 0 || period > 14) return std::nullopt;
    // Period 1 gives word 0 with the half, 2 gives word 0 without it, 3 gives word 1 with it, and
    // 14 gives word 6 without it.
    return PeriodPart{(period - 1) / 2, period % 2 == 1};  // truncates toward zero: 0 gives word 0
}

}  // namespace orvane
