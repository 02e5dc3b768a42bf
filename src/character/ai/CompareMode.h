#pragma once

#include <cstdint>

namespace orvane {

// The comparison modes of the condition tasks, stored as an int field of a task.
enum class CompareMode : int32_t { Less = 0, LessOrEqual = 1, Equal = 2, NotEqual = 3, GreaterOrEqual = 4, Greater = 5 };

// a <mode> b; any other mode value is false. With NaN only NotEqual holds.
template <class T>
constexpr bool Compare(int32_t mode, T a, T b) {
    switch (static_cast<CompareMode>(mode)) {
    case CompareMode::Less: return a < b;
    case CompareMode::LessOrEqual: return a <= b;
    case CompareMode::Equal: return a == b;
    case CompareMode::NotEqual: return a != b;
    case CompareMode::GreaterOrEqual: return a >= b;
    case CompareMode::Greater: return a > b;
    }
    return false;
}

}  // namespace orvane
