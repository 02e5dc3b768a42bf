/*
 * Turns optional text into numbers in two steps: a scanner checks the whole text and rebuilds it
 * as a bare number, then std::from_chars converts that without regard to locale. The scanners
 * write their output only on success. Convert and TryParse take a scanner as a function pointer
 * and differ in what a failed parse yields, the fallback or zero.
 */
#include "foundation/core/text/ParseUtil.h"

#include <charconv>
#include <string>
#include <system_error>

namespace orvane {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Integer style: [ws][sign]digits[ws].
template <typename T>
bool ParseInteger(std::string_view text, T& value) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t digitsBegin = i;
    while (i < n && IsDigit(text[i])) ++i;
    const size_t digitsEnd = i;
    while (i < n && IsWhite(text[i])) ++i;
    // A lone sign has no digits and fails; so does "12 3", where the scan stops at the 3.
    if (digitsBegin == digitsEnd || i != n) return false;

    std::string number;
    number.reserve(digitsEnd - digitsBegin + 1);
    // from_chars accepts a leading minus but no plus. The minus goes into the buffer, not onto the
    // result, so that the lowest value fits: -2147483648 parses as int32_t although 2147483648 is
    // out of range.
    if (negative) number.push_back('-');
    number.append(text.substr(digitsBegin, digitsEnd - digitsBegin));
    T parsed{};
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (ec != std::errc() || end != number.data() + number.size()) return false;
    value = parsed;
    return true;
}

bool MatchSign(char c, bool& negative) {
    if (c == '-' || c == '+') {
        negative = c == '-';
        return true;
    }
    return false;
}

// Number style: [ws][sign]digits with commas[.digits][ws][sign][ws]; at most one sign; at least one digit.
template <typename T>
bool ParseFloating(std::string_view text, T& value) {
    size_t i = 0;
    const size_t n = text.size();
    bool hasSign = false;
    bool negative = false;
    while (i < n && IsWhite(text[i])) ++i;
    if (i < n && MatchSign(text[i], negative)) {
        hasSign = true;
        ++i;
    }

    // The sign may still follow the digits, so the buffer starts with a minus that is used or
    // skipped at the end: "1,234.50-" builds "-1234.50" and is read from index 0, "1,234.50" from
    // index 1.
    std::string number = "-";
    bool hasDigits = false;
    bool hasDecimal = false;
    bool integerPartZero = true;
    // Commas after the first digit are dropped without checking group sizes, so "1,2,3" gives 123.
    // A second point ends the scan and fails the text.
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            hasDigits = true;
            if (!hasDecimal && c != '0') integerPartZero = false;
            number.push_back(c);
        } else if (c == '.' && !hasDecimal) {
            hasDecimal = true;
            number.push_back('.');
        } else if (c == ',' && hasDigits && !hasDecimal) {
            // thousands separator: skipped
        } else {
            break;
        }
    }
    // Takes white space and one sign, if none led: "5 -" is -5, while "-5-" stops at its last
    // character and fails.
    for (; i < n; ++i) {
        if (IsWhite(text[i])) continue;
        if (!hasSign && MatchSign(text[i], negative)) {
            hasSign = true;
            continue;
        }
        break;
    }
    if (!hasDigits || i != n) return false;

    // Puts digits on both sides of a point or removes it: ".5" becomes "-0.5" and "5." becomes
    // "-5".
    if (number.size() > 1 && number[1] == '.') number.insert(1, "0");
    if (number.back() == '.') number.pop_back();
    const char* begin = number.data() + (negative ? 0 : 1);
    const char* end = number.data() + number.size();
    T parsed{};
    auto [stop, ec] = std::from_chars(begin, end, parsed, std::chars_format::fixed);
    // from_chars reports too large and too small alike; a zero integer part tells that the value
    // was too small.
    if (ec == std::errc::result_out_of_range && integerPartZero) {
        parsed = negative ? -T(0) : T(0);  // underflow: the value rounds to zero
    } else if (ec != std::errc() || stop != end) {
        return false;  // overflow
    }
    value = parsed;
    return true;
}

template <typename T, typename F>
T Convert(ParseUtil::Text text, F fallback, bool (*parse)(std::string_view, T&)) {
    T value{};
    if (text && parse(*text, value)) return value;
    // The float and double callers pass an int32_t fallback, hence the cast; beyond 2^24 a float
    // may round it.
    return static_cast<T>(fallback);
}

template <typename T>
bool TryParse(ParseUtil::Text text, T& value, T fallback, bool (*parse)(std::string_view, T&)) {
    if (!text) {
        value = fallback;
        return false;
    }
    T parsed{};
    const bool ok = parse(*text, parsed);
    value = ok ? parsed : T{};
    return ok;
}

}  // namespace

int32_t ParseUtil::ToInt(Text text, int32_t fallback) { return Convert<int32_t>(text, fallback, &ParseInteger<int32_t>); }

int64_t ParseUtil::ToLong(Text text, int64_t fallback) { return Convert<int64_t>(text, fallback, &ParseInteger<int64_t>); }

float ParseUtil::ToFloat(Text text, int32_t fallback) { return Convert<float>(text, fallback, &ParseFloating<float>); }

double ParseUtil::ToDouble(Text text, int32_t fallback) {
    return Convert<double>(text, fallback, &ParseFloating<double>);
}

bool ParseUtil::TryParseInt(Text text, int32_t& value, int32_t fallback) {
    return TryParse(text, value, fallback, &ParseInteger<int32_t>);
}

bool ParseUtil::TryParseLong(Text text, int64_t& value, int64_t fallback) {
    return TryParse(text, value, fallback, &ParseInteger<int64_t>);
}

bool ParseUtil::TryParseFloat(Text text, float& value, float fallback) {
    return TryParse(text, value, fallback, &ParseFloating<float>);
}

bool ParseUtil::TryParseDouble(Text text, double& value, double fallback) {
    return TryParse(text, value, fallback, &ParseFloating<double>);
}

}  // namespace orvane
