/*
 * Converts numbers to flags and back, with one overload for each listed number type, so the
 * argument's type picks the test. The unsigned overloads compare with zero, which for them means
 * the same as greater than zero; the signed and floating ones need the order test so that -1 gives
 * false.
 */
#pragma once

#include <concepts>
#include <cstdint>

namespace orvane {

// Numbers as flags: a number is true when it is greater than zero.
class BoolConversions {
public:
    static constexpr bool ToBool(uint8_t value) { return value != 0; }
    static constexpr bool ToBool(int16_t value) { return value > 0; }
    static constexpr bool ToBool(int32_t value) { return value > 0; }
    static constexpr bool ToBool(uint16_t value) { return value != 0; }
    static constexpr bool ToBool(uint32_t value) { return value != 0; }
    static constexpr bool ToBool(int64_t value) { return value > 0; }
    static constexpr bool ToBool(uint64_t value) { return value != 0; }
    // NaN gives false, because an ordered comparison with it fails; 0.25f gives true without being
    // rounded to an integer first.
    static constexpr bool ToBool(float value) { return value > 0.0f; }
    static constexpr bool ToBool(double value) { return value > 0.0; }

    // true -> 1, false -> 0.
    template <typename T>
        requires(std::same_as<T, uint8_t> || std::same_as<T, int16_t> || std::same_as<T, int32_t> ||
                 std::same_as<T, uint16_t> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> ||
                 std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, double>)
    static constexpr T ToNumber(bool value) {
        return value ? T(1) : T(0);
    }
};

}  // namespace orvane
