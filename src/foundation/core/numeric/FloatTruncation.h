#pragma once

#include <cstdint>
#include <limits>

namespace orvane {

// Truncation of a float toward zero; a value out of the int32 range (or not a number) gives the
// int32 minimum, as the processor's conversion does, instead of undefined behaviour.
inline int32_t TruncateToInt(float x) {
    if (!(x > -2147483904.0f && x < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

}  // namespace orvane
