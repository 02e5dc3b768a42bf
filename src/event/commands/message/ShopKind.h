#pragma once

#include <cstdint>

namespace orvane {

// The two kinds of shop.
enum class ShopKind : std::int32_t { Item = 1, Food = 2 };

}  // namespace orvane
