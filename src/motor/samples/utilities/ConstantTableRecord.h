#pragma once

#include <array>
#include <cstdint>

namespace orvane {

// A constant record of two byte tables and three numbers; nothing in the game reads it.
struct ConstantTableRecord {
    std::array<uint8_t, 3792> Table1{};
    std::array<uint8_t, 3596> Table2{};
    int32_t FirstNumber = 69;
    int32_t SecondNumber = 52;
    int32_t ThirdValue = 0;

    // The record (both tables zero-filled).
    static ConstantTableRecord Get() { return {}; }
};

}  // namespace orvane
