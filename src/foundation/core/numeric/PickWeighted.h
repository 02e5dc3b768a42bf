#pragma once

#include "engine/math/Random.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// The weighted draw of the game's own lists: a draw in [0, total weight) picks the first item whose
// running weight sum exceeds it, so every item wins exactly its weight's share of the draws and an
// item of weight 0 never wins.

// The index picked by the draw; none when no running sum exceeds it (no items, or all of weight 0).
template <class Item, class WeightOf>
std::optional<size_t> PickWeightedIndex(const std::vector<Item>& items, WeightOf weightOf, int64_t draw) {
    int64_t sum = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        sum += weightOf(items[i]);
        if (sum > draw) return i;
    }
    return std::nullopt;
}

// The total weight; std::out_of_range when it exceeds the draw's integer range.
template <class Item, class WeightOf>
int32_t TotalWeight(const std::vector<Item>& items, WeightOf weightOf) {
    int64_t total = 0;
    for (const Item& item : items) total += weightOf(item);
    if (total > std::numeric_limits<int32_t>::max()) throw std::out_of_range("PickWeighted: the total weight is too large to draw from");
    return static_cast<int32_t>(total);
}

// One engine random draw over the items; std::logic_error when nothing can be drawn.
template <class Item, class WeightOf>
const Item& PickWeighted(const std::vector<Item>& items, WeightOf weightOf) {
    const int32_t draw = engine::Random::Range(0, TotalWeight(items, weightOf));
    if (auto index = PickWeightedIndex(items, weightOf, draw)) return items[*index];
    throw std::logic_error("PickWeighted: nothing to draw from " + std::to_string(items.size()) + " items");
}

}  // namespace orvane
