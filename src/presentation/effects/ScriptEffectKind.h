#pragma once

#include "event/ScriptEnum.h"

#include <array>
#include <cstdint>

namespace orvane {

// The pooled effects a script spawns by kind (EffectPool::ScriptEffectNameByType): Spark and Magic,
// and Normal for any other kind.
enum class ScriptEffectKind : std::int32_t { Normal = 0, Spark = 1, Magic = 2 };

template <>
struct ScriptEnum<ScriptEffectKind> {
    static constexpr std::array<ScriptEnumMember<ScriptEffectKind>, 3> Members{
        {{"Normal", ScriptEffectKind::Normal}, {"Spark", ScriptEffectKind::Spark}, {"Magic", ScriptEffectKind::Magic}}};
};

}  // namespace orvane
