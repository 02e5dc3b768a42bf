#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvane {

// int32 arithmetic that stops at the ends of the range instead of wrapping: for counts and totals
// read from a save, which may hold any value.
class SaturatingInt {
public:
    static constexpr std::int32_t Clamp(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }

    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) { return Clamp(std::int64_t{a} + b); }
};

}  // namespace orvane
