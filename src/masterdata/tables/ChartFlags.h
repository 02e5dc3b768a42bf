#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

// Tests a flag of the flag store by its key, the decimal text of the flag number.
using ChartFlagTest = std::function<bool(std::string_view key)>;

inline std::string ChartFlagKey(int32_t flag) { return std::to_string(flag); }

}  // namespace orvane
