#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// Lenient text-to-number conversions. An absent text is std::nullopt; parsing never throws.
// Integers: optional white space around, one optional leading sign, decimal digits.
// Floating point (invariant culture): optional white space around, one sign leading or trailing,
// a decimal point, thousands commas in the integer part; no exponent, no hexadecimal.
class ParseUtil {
public:
    using Text = std::optional<std::string_view>;

    // The fallback on an absent text or a failed parse.
    static int32_t ToInt(Text text, int32_t fallback);
    static int64_t ToLong(Text text, int64_t fallback);
    static float ToFloat(Text text, int32_t fallback);
    static double ToDouble(Text text, int32_t fallback);

    // An absent text gives the fallback and false; a present text that does not parse gives 0 and false.
    static bool TryParseInt(Text text, int32_t& value, int32_t fallback);
    static bool TryParseLong(Text text, int64_t& value, int64_t fallback);
    static bool TryParseFloat(Text text, float& value, float fallback);
    static bool TryParseDouble(Text text, double& value, double fallback);
};

}  // namespace orvane
