#pragma once

#include <cstdint>

namespace orvane {

// The pooled effects a script spawns by kind (EffectPool::ScriptEffectNameByType): Spark and Magic,
// and Normal for any other kind.
enum class ScriptEffectKind : std::int32_t { Normal = 0, Spark = 1, Magic = 2 };

}  // namespace orvane
