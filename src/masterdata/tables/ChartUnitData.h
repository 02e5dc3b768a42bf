#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "masterdata/tables/ChartFlags.h"
#include "masterdata/tables/ChartGlowingFlags.h"
#include "masterdata/tables/ChartOpeningFlags.h"
#include "masterdata/ChartUnitData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A unit (box) of the map chart (key: Id).
class ChartUnitData final : public TableRow<masterdata::ChartUnitData, masterdata::ChartUnitDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "ChartUnitData";
    using TableRow::TableRow;

    // The states of a unit on the chart.
    static constexpr int32_t StateOpen = 0;
    static constexpr int32_t StateGlowA = 1;
    static constexpr int32_t StateGlowB = 2;
    static constexpr int32_t StatePlain = 3;

    // Open (0); both glow keys 0 or less (3); set A holds (1); set B holds (2); else 3. Set A is
    // tested whenever either key is positive.
    int32_t State(const std::vector<ChartOpeningFlags>& opening, const std::vector<ChartGlowingFlags>& glowing,
                  const ChartFlagTest& isSet) const;

    // Whether the opening condition of a key holds; whether a glow set holds (all or any).
    using OpeningTest = std::function<bool(int32_t key)>;
    using GlowTest = std::function<bool(int32_t key, bool all)>;
    // The same rule over given condition tests, keyed by OpeningKey.
    int32_t State(const OpeningTest& isOpen, const GlowTest& glows) const;
    // The refresh of a unit's state: open when the condition keyed by the unit's Id holds; else A
    // or B when a glow key is positive and its set holds; else the state it had.
    int32_t RefreshedState(int32_t current, const OpeningTest& isOpen, const GlowTest& glows) const;

    // The period word (0 to 6) and whether the odd half word applies, for periods 0 to 14; none otherwise.
    struct PeriodPart {
        int32_t Word;
        bool Odd;
    };
    std::optional<PeriodPart> PeriodWord() const { return PeriodWordOf(Get()->Period()); }
    // Periods 15 and 16 take the fixed ending.
    bool HasPeriodEnding() const { return HasPeriodEndingOf(Get()->Period()); }

    // The same rules for any period number (composed captions use them too).
    static std::optional<PeriodPart> PeriodWordOf(int32_t period);
    static bool HasPeriodEndingOf(int32_t period) { return period == 15 || period == 16; }
};

using ChartUnitDataList = TableList<ChartUnitData>;

}  // namespace orvane
