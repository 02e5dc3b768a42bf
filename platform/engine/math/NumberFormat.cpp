/*
 * Turns a floating-point number into fixed-point text by working on its decimal digits as
 * characters. Both overloads pass their precision to Format, which gets the digits and exponent
 * from fmt, lays them out by place value and rounds the string itself. No locale is involved.
 */
#include "engine/math/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// Rounds twice: to significantDigits by fmt, then at the wanted decimals. 1234.5678f with 2
// decimals gives digits 1234568 and exponent 3, keeps 123456, sees the dropped 8 and ends as
// 1234.57.
std::string Format(double value, int significantDigits, int decimals)
{
    if (decimals < 0 || decimals > 99) throw std::invalid_argument("FormatFixed: decimals must be 0..99");
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // Significant digits and decimal exponent: |value| = d0.d1d2... * 10^exponent.
    const std::string sci = fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1);
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    const int exponent = std::atoi(sci.c_str() + e + 1);

    // digits[k] has place value 10^(exponent - k). Keep places max(exponent, 0) down to -decimals.
    auto digitAt = [&](int place) {
        const int k = exponent - place;
        return k >= 0 && k < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(k)] : '0';
    };
    // Starting at place 0 or higher guarantees an integer digit, so 0.05 with 1 decimal starts as
    // 00 and rounds to 0.1.
    std::string kept;
    for (int place = std::max(exponent, 0); place >= -decimals; --place) kept += digitAt(place);
    // Round half away from zero on the first dropped digit.
    if (digitAt(-decimals - 1) >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        // A negative i means all digits were 9 and the carry needs a new place: 9.99 with 1
        // decimal goes 99, 00, 100, giving 10.0.
        if (i >= 0)
            ++kept[static_cast<std::size_t>(i)];
        else
            kept.insert(kept.begin(), '1');
    }

    std::string out;
    if (value < 0 && kept.find_first_not_of('0') != std::string::npos) out += '-';
    out.append(kept, 0, kept.size() - decimals);
    if (decimals > 0) {
        out += '.';
        out.append(kept, kept.size() - decimals, std::string::npos);
    }
    return out;
}

}  // namespace

std::string FormatFixed(float value, int decimals)
{
    return Format(value, 7, decimals);
}

std::string FormatFixed(double value, int decimals)
{
    return Format(value, 15, decimals);
}

}  // namespace engine
