#pragma once

#include <cstdint>

namespace orvane {

// A resolution preset: an index 0..11 into ResolutionList's size table.
enum class ResolutionPreset : int32_t {};

}  // namespace orvane
