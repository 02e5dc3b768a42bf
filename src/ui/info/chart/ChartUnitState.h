#pragma once

#include <cstdint>

#include "masterdata/tables/ChartUnitData.h"

namespace orvane {

// How a chart unit is drawn: open, glowing in one of two ways, or locked.
enum class ChartUnitState : std::int32_t {
    Open = ChartUnitData::StateOpen,
    GlowPrimary = ChartUnitData::StateGlowA,
    GlowSecondary = ChartUnitData::StateGlowB,
    Locked = ChartUnitData::StatePlain,
};

}  // namespace orvane
