/*
 * Implements the scripts' value: one code that names either a data type or an operator token, a
 * 32-bit payload for ints, bools and float bits, and an optional text. ReadOperator and
 * ParseLiteral make values from script text, Precedence ranks the tokens, and ApplyInfix and
 * ApplyPrefix map a token to the matching operator. Arithmetic and ordering try an exact integer
 * path before falling back to floats. Refused operands end in a ScriptEvaluationError through
 * Fail.
 */
#include "event/ScriptValue.h"

#include "foundation/core/text/TextUtil.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

using Type = ScriptValueType;

constexpr std::uint8_t CodeOf(Type type) { return static_cast<std::uint8_t>(type); }

// Invariant number text: surrounding blanks, a leading sign, group commas within the digits.
// Returns the text without blanks, sign and commas, or none when it is not of that shape.
std::optional<std::string> NumberBody(std::string_view text, bool& negative, bool allowFraction) {
    text = TextUtil::TrimAscii(text);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::string body;
    bool digitSeen = false, pointSeen = false, exponentSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            body += c;
            digitSeen = true;
        } else if (c == ',' && digitSeen && !pointSeen && !exponentSeen) {
            // Commas are dropped without checking group sizes: "1,250" gives 1250 and "12,5" gives
            // 125. One before the first digit, after the point or in the exponent is refused.
            continue;
        } else if (allowFraction && c == '.' && !pointSeen && !exponentSeen) {
            body += c;
            pointSeen = true;
        } else if (allowFraction && (c == 'e' || c == 'E') && digitSeen && !exponentSeen) {
            body += 'e';
            exponentSeen = true;
            // The exponent's sign is taken together with the e, since a sign is refused at any
            // later place. A text that ends here, like "1e" or "1e+", is no number.
            if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) body += text[++i];
            if (i + 1 >= text.size()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!digitSeen) return std::nullopt;
    return body;
}

bool ParseInvariantInt(std::string_view text, std::int32_t& value) {
    bool negative = false;
    const auto body = NumberBody(text, negative, false);
    if (!body) return false;
    std::int64_t magnitude = 0;
    for (const char c : *body) {
        magnitude = magnitude * 10 + (c - '0');
        // The limit is one above the int maximum so that -2147483648 can pass; 2147483648 without
        // a minus fails the check after the loop. Testing at each digit also keeps long digit runs
        // from overflowing magnitude.
        if (magnitude > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

bool ParseInvariantFloat(std::string_view text, float& value) {
    bool negative = false;
    const auto body = NumberBody(text, negative, true);
    if (!body) return false;
    float parsed = 0.0f;
    const auto [end, ec] = std::from_chars(body->data(), body->data() + body->size(), parsed);
    // This check alone would miss an overflow: for "1e99" the whole text is consumed and just ec
    // reports it.
    if (end != body->data() + body->size()) return false;
    // Beyond the float's range is no float.
    if (ec != std::errc()) return false;
    value = negative ? -parsed : parsed;
    return true;
}

bool ParseBool(std::string_view text, bool& value) {
    text = TextUtil::TrimAscii(text);
    // The comma operator stores the value and then answers true for a successful parse, also when
    // the value is false.
    if (TextUtil::EqualsIgnoreCase(text, "true")) return value = true, true;
    if (TextUtil::EqualsIgnoreCase(text, "false")) return value = false, true;
    return false;
}

// Never returns, which lets an operator end in a call to it without a return statement.
[[noreturn]] void Fail(const char* what, const ScriptValue& left, const ScriptValue& right) {
    throw ScriptEvaluationError(std::string("ScriptValue: ") + what + " of types " + std::to_string(left.Code()) +
                                " and " + std::to_string(right.Code()) + ".");
}

// Keeps the low 32 bits, so an overflowing result wraps: 2147483647 + 1 becomes -2147483648.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

// Whether the value is its own type's zero (0, 0.0, an empty or absent text, false, None).
bool IsZeroOfItsType(const ScriptValue& value) {
    if (value.IsFloat()) return value.ToFloat() == 0.0f;
    if (value.IsString()) return !value.Text() || value.Text()->empty();
    return value.Payload() == 0;
}

}  // namespace

ScriptValue::ScriptValue(std::int32_t value) : code_(CodeOf(Type::Int)), payload_(value) {}
// The float's bits go unchanged into the integer payload, so Payload of a float is not its number;
// ToFloat turns the bits back.
ScriptValue::ScriptValue(float value) : code_(CodeOf(Type::Float)), payload_(std::bit_cast<std::int32_t>(value)) {}
ScriptValue::ScriptValue(bool value) : code_(CodeOf(Type::Bool)), payload_(value ? 1 : 0) {}
ScriptValue::ScriptValue(std::string text) : code_(CodeOf(Type::String)), text_(std::move(text)) {}

// A float is cut toward zero, 2.9 to 2 and -2.9 to -2, and clamped at the int limits; NaN gives 0.
// Other types answer their payload, so a bool is 0 or 1.
std::int32_t ScriptValue::ToInt() const {
    if (!IsFloat()) return payload_;
    const float f = ToFloat();
    if (std::isnan(f)) return 0;
    // Casting a float outside the int range is undefined, hence the checks first. 2147483648.0f is
    // the first float too large, while -2147483648.0f still fits, so one test is >= and the other
    // <.
    if (f >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (f < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(f);
}

float ScriptValue::ToFloat() const {
    return IsFloat() ? std::bit_cast<float>(payload_) : static_cast<float>(payload_);
}

std::string ScriptValue::ToString() const {
    switch (static_cast<Type>(code_)) {
        case Type::None: return {};
        case Type::Int: return std::to_string(payload_);
        case Type::Float: {
            const float f = ToFloat();
            if (std::isnan(f)) return "NaN";
            if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
            char buffer[32];
            // Writes the shortest text that reads back as the same float, so 5.0 prints as 5.
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
            return ec == std::errc() ? std::string(buffer, end) : std::string();
        }
        case Type::String: return text_.value_or(std::string());
        case Type::Bool: return payload_ != 0 ? "True" : "False";
    }
    return "[" + std::to_string(code_) + " " + text_.value_or(std::string()) + "]";
}

std::pair<ScriptValue, std::size_t> ScriptValue::ReadOperator(std::string_view text, std::size_t position) {
    if (position >= text.size()) return {ScriptValue(), 0};
    const char c = text[position];
    const char next = position + 1 < text.size() ? text[position + 1] : ' ';
    auto token = [](Token t, std::size_t length) { return std::pair{FromToken(t), length}; };
    auto withEquals = [&](Token single, Token doubled) {
        return next == '=' ? token(doubled, 2) : token(single, 1);
    };
    // The longer operator wins, so "<=" is one token and not < followed by =. Signs come out as
    // Add or Subtract, and Tokenize decides whether they are prefixes.
    switch (c) {
        case '&': return next == '&' ? token(And, 2) : token(BitAnd, 1);
        case '|': return next == '|' ? token(Or, 2) : token(BitOr, 1);
        case '!': return withEquals(Not, NotEqual);
        case '%': return withEquals(Remainder, RemainderAssign);
        case '*': return withEquals(Multiply, MultiplyAssign);
        case '+': return withEquals(Add, AddAssign);
        case '-': return withEquals(Subtract, SubtractAssign);
        case '/': return withEquals(Divide, DivideAssign);
        case '<': return withEquals(Less, LessEqual);
        case '=': return withEquals(Assign, Equal);
        case '>': return withEquals(Greater, GreaterEqual);
        case '(': return withEquals(Open, Open);
        case ')': return withEquals(Close, Close);
        default: return {ScriptValue(), 0};
    }
}

ScriptValue ScriptValue::ParseLiteral(std::string_view text) {
    if (text.empty()) return ScriptValue(std::string());
    std::int32_t i = 0;
    // The int parse must come first, since the float parse accepts the same digits. 12 becomes an
    // Int, 1.5 a Float, and 2147483648, too large for an int, a Float.
    if (ParseInvariantInt(text, i)) return ScriptValue(i);
    float f = 0.0f;
    if (ParseInvariantFloat(text, f)) return ScriptValue(f);
    bool b = false;
    if (ParseBool(text, b)) return ScriptValue(b);
    return ScriptValue(std::string(text));
}

// A smaller rank binds tighter, and 0 marks a token without a rank. & and | rank before ==, unlike
// in C++, so 6 & 2 == 2 groups as (6 & 2) == 2 and is true.
std::int32_t ScriptValue::Precedence(const ScriptValue& token) {
    switch (token.code_) {
        case Plus: case Minus: case Not: return 1;
        case Multiply: case Divide: case Remainder: return 2;
        case Add: case Subtract: return 3;
        case GreaterEqual: case LessEqual: case Greater: case Less: return 4;
        case BitAnd: case BitOr: return 5;
        case Equal: case NotEqual: return 6;
        case And: return 7;
        case Or: return 8;
        case Assign: case AddAssign: case SubtractAssign: case MultiplyAssign: case DivideAssign:
        case RemainderAssign: return 9;
        default: return 0;
    }
}

ScriptValue operator+(const ScriptValue& l, const ScriptValue& r) {
    if (l.IsInt() && r.IsInt()) return ScriptValue(Wrap(static_cast<std::int64_t>(l.Payload()) + r.Payload()));
    if (l.IsNumber() && r.IsNumber()) return ScriptValue(l.ToFloat() + r.ToFloat());
    // A text on the left joins with any type, a text on the right only with a number before it: 3
    // + "a" gives "3a".
    if (l.IsString() || (l.IsNumber() && r.IsString())) return ScriptValue(l.ToString() + r.ToString());
    Fail("+", l, r);
}

// Two ints are subtracted exactly, with wrapping, but the result is a Float, as it is for *, / and
// %. So (7 - 2) / 2 takes the float path and gives 2.5, while 5 / 2 gives 2.
ScriptValue operator-(const ScriptValue& l, const ScriptValue& r) {
    if (l.IsInt() && r.IsInt())
        return ScriptValue(static_cast<float>(Wrap(static_cast<std::int64_t>(l.Payload()) - r.Payload())));
    return ScriptValue(l.ToFloat() - r.ToFloat());
}

ScriptValue operator*(const ScriptValue& l, const ScriptValue& r) {
    if (l.IsInt() && r.IsInt())
        return ScriptValue(static_cast<float>(Wrap(static_cast<std::int64_t>(l.Payload()) * r.Payload())));
    return ScriptValue(l.ToFloat() * r.ToFloat());
}

ScriptValue operator/(const ScriptValue& l, const ScriptValue& r) {
    if (l.IsInt() && r.IsInt()) {
        if (r.Payload() == 0) Fail("integer division by zero", l, r);
        // The lowest int divided by -1 has no int result and is undefined in C++, so it is refused
        // like a zero divisor.
        if (r.Payload() == -1 && l.Payload() == std::numeric_limits<std::int32_t>::min())
            Fail("integer division overflow", l, r);
        return ScriptValue(static_cast<float>(l.Payload() / r.Payload()));
    }
    return ScriptValue(l.ToFloat() / r.ToFloat());
}

ScriptValue operator%(const ScriptValue& l, const ScriptValue& r) {
    if (l.IsInt() && r.IsInt()) {
        if (r.Payload() == 0) Fail("integer remainder by zero", l, r);
        if (r.Payload() == -1 && l.Payload() == std::numeric_limits<std::int32_t>::min())
            Fail("integer remainder overflow", l, r);
        // The remainder takes the sign of the left operand, as fmod does below: -7 % 3 gives -1.
        return ScriptValue(static_cast<float>(l.Payload() % r.Payload()));
    }
    return ScriptValue(std::fmod(l.ToFloat(), r.ToFloat()));
}

// Floats are cut to ints first, so 6.9 & 3 works on 6 and 3 and gives 2.
ScriptValue operator&(const ScriptValue& l, const ScriptValue& r) { return ScriptValue(l.ToInt() & r.ToInt()); }
ScriptValue operator|(const ScriptValue& l, const ScriptValue& r) { return ScriptValue(l.ToInt() | r.ToInt()); }
// As overloaded operators these get both operands already evaluated, so an error in the right side
// is not skipped.
ScriptValue operator&&(const ScriptValue& l, const ScriptValue& r) { return ScriptValue(l.ToBool() && r.ToBool()); }
ScriptValue operator||(const ScriptValue& l, const ScriptValue& r) { return ScriptValue(l.ToBool() || r.ToBool()); }

ScriptValue operator<(const ScriptValue& l, const ScriptValue& r) {
    // Ints are compared directly because a float cannot hold them all: 16777217 would round to
    // 16777216 and compare equal to it.
    if (l.IsInt() && r.IsInt()) return ScriptValue(l.Payload() < r.Payload());
    return ScriptValue(l.ToFloat() < r.ToFloat());
}

ScriptValue operator>(const ScriptValue& l, const ScriptValue& r) {
    if (l.IsInt() && r.IsInt()) return ScriptValue(l.Payload() > r.Payload());
    return ScriptValue(l.ToFloat() > r.ToFloat());
}

ScriptValue operator<=(const ScriptValue& l, const ScriptValue& r) { return ScriptValue(!(l > r).ToBool()); }
ScriptValue operator>=(const ScriptValue& l, const ScriptValue& r) { return ScriptValue(!(l < r).ToBool()); }

ScriptValue operator==(const ScriptValue& l, const ScriptValue& r) {
    if (l.IsInt() && r.IsInt()) return ScriptValue(l.Payload() == r.Payload());
    if (l.IsNumber() && r.IsNumber()) return ScriptValue(l.ToFloat() == r.ToFloat());
    if (l.IsString() && r.IsString()) return ScriptValue(l.Text().value_or("") == r.Text().value_or(""));
    if (l.IsBool() && r.IsBool()) return ScriptValue(l.ToBool() == r.ToBool());
    // None equals the zero of the other type: None == 0 and None == false hold, None == 5 does
    // not.
    if (l.IsNone()) return ScriptValue(IsZeroOfItsType(r));
    return ScriptValue(IsZeroOfItsType(l));
}

ScriptValue operator!=(const ScriptValue& l, const ScriptValue& r) { return ScriptValue(!(l == r).ToBool()); }

ScriptValue ScriptValue::operator+() const {
    if (!IsNumber()) Fail("prefix +", *this, ScriptValue());
    return *this;
}

ScriptValue ScriptValue::operator-() const {
    // Widened before negating, since the lowest int has no positive counterpart; it wraps back to
    // itself. Unlike binary -, the result stays an Int.
    if (IsInt()) return ScriptValue(Wrap(-static_cast<std::int64_t>(payload_)));
    if (IsFloat()) return ScriptValue(-ToFloat());
    Fail("prefix -", *this, ScriptValue());
}

ScriptValue ScriptValue::operator!() const {
    // Numbers are refused, so !(1 > 2) works while !1 throws.
    if (!IsBool()) Fail("!", *this, ScriptValue());
    return ScriptValue(!ToBool());
}

// The token's code picks the operator. A new infix operator needs a case here as well as in
// ReadOperator and Precedence.
ScriptValue ScriptValue::ApplyInfix(const ScriptValue& token, const ScriptValue& l, const ScriptValue& r) {
    switch (token.code_) {
        case Add: return l + r;
        case Subtract: return l - r;
        case Multiply: return l * r;
        case Divide: return l / r;
        case Remainder: return l % r;
        case BitAnd: return l & r;
        case BitOr: return l | r;
        case And: return l && r;
        case Or: return l || r;
        case Less: return l < r;
        case Greater: return l > r;
        case LessEqual: return l <= r;
        case GreaterEqual: return l >= r;
        case Equal: return l == r;
        case NotEqual: return l != r;
        default: Fail("an unknown infix operator", l, r);
    }
}

ScriptValue ScriptValue::ApplyPrefix(const ScriptValue& token, const ScriptValue& operand) {
    switch (token.code_) {
        case Plus: return +operand;
        case Minus: return -operand;
        case Not: return !operand;
        default: Fail("an unknown prefix operator", operand, ScriptValue());
    }
}

// Names are replaced by their values before evaluation, so no variable is left to assign to and
// this throws for every assignment token.
ScriptValue ScriptValue::ApplyAssignment(const ScriptValue&, const ScriptValue& left, const ScriptValue& right) {
    Fail("an assignment (the left side is no variable)", left, right);
}

}  // namespace orvane
