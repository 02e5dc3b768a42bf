#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// The type of a value (the code of a value token).
enum class ScriptValueType : std::uint8_t { None = 0, Int = 1, Float = 2, String = 3, Bool = 4 };

// An unsupported operand pair, a prefix operator on an operand it does not take, an assignment, an
// integer division by zero, or a postfix form that leaves no single value.
class ScriptEvaluationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A value of the expression language, or one of its tokens: a code, 32 bits of payload (an int, the
// bits of a float, or 0/1 for a bool) and, for a string, its text. The high four bits of a token's
// code give its class: 2 parenthesis, 3 infix, 4 prefix, 5 assignment operator.
class ScriptValue {
public:
    // Token codes.
    enum Token : std::uint8_t {
        Open = 0x20,
        Close = 0x21,
        GreaterEqual = 0x31,
        LessEqual = 0x32,
        Greater = 0x33,
        Less = 0x34,
        Equal = 0x35,
        NotEqual = 0x36,
        And = 0x37,
        Or = 0x38,
        Add = 0x39,
        Subtract = 0x3A,
        Multiply = 0x3B,
        Divide = 0x3C,
        Remainder = 0x3D,
        BitAnd = 0x3E,
        BitOr = 0x3F,
        Plus = 0x41,
        Minus = 0x42,
        Not = 0x43,
        Assign = 0x51,
        AddAssign = 0x52,
        SubtractAssign = 0x53,
        MultiplyAssign = 0x54,
        DivideAssign = 0x55,
        RemainderAssign = 0x56,
    };
    enum TokenClass : std::uint8_t { Parenthesis = 2, Infix = 3, Prefix = 4, Assignment = 5 };

    ScriptValue() = default;
    explicit ScriptValue(std::int32_t value);
    explicit ScriptValue(float value);
    explicit ScriptValue(bool value);
    explicit ScriptValue(std::string text);
    // A value of any code (a token, or a value given by its bits).
    ScriptValue(std::uint8_t code, std::int32_t payload, std::optional<std::string> text = std::nullopt)
        : code_(code), payload_(payload), text_(std::move(text)) {}

    static ScriptValue FromInt(std::int32_t value) { return ScriptValue(value); }
    static ScriptValue FromFloat(float value) { return ScriptValue(value); }
    static ScriptValue FromBool(bool value) { return ScriptValue(value); }
    static ScriptValue FromString(std::string text) { return ScriptValue(std::move(text)); }
    static ScriptValue FromToken(Token token) { return ScriptValue(static_cast<std::uint8_t>(token), 0); }

    std::uint8_t Code() const { return code_; }
    std::int32_t Payload() const { return payload_; }
    const std::optional<std::string>& Text() const { return text_; }
    std::uint8_t Class() const { return static_cast<std::uint8_t>(code_ >> 4); }
    bool IsNone() const { return code_ == static_cast<std::uint8_t>(ScriptValueType::None); }
    bool IsInt() const { return code_ == static_cast<std::uint8_t>(ScriptValueType::Int); }
    bool IsFloat() const { return code_ == static_cast<std::uint8_t>(ScriptValueType::Float); }
    bool IsString() const { return code_ == static_cast<std::uint8_t>(ScriptValueType::String); }
    bool IsBool() const { return code_ == static_cast<std::uint8_t>(ScriptValueType::Bool); }
    bool IsNumber() const { return IsInt() || IsFloat(); }
    bool IsValue() const { return code_ <= static_cast<std::uint8_t>(ScriptValueType::Bool); }
    bool IsToken(Token token) const { return code_ == static_cast<std::uint8_t>(token); }

    // A float truncated toward zero (saturating; not-a-number gives 0); any other value its payload.
    std::int32_t ToInt() const;
    // A float's value; any other value its payload as a number.
    float ToFloat() const;
    // The payload is not zero (a float's bit pattern: negative zero is true).
    bool ToBool() const { return payload_ != 0; }
    // Empty for None, decimal digits, the shortest float text, True or False, the text of a string;
    // a token as [code text].
    std::string ToString() const;

    // The operator at the position and its length in characters (0: no operator there).
    static std::pair<ScriptValue, std::size_t> ReadOperator(std::string_view text, std::size_t position);
    // Int, else Float, else Bool, else a String of the text (an empty text is the empty String).
    static ScriptValue ParseLiteral(std::string_view text);
    // A smaller number binds tighter; 0 for any code that is no operator.
    static std::int32_t Precedence(const ScriptValue& token);

    static ScriptValue ApplyInfix(const ScriptValue& token, const ScriptValue& left, const ScriptValue& right);
    static ScriptValue ApplyPrefix(const ScriptValue& token, const ScriptValue& operand);
    // Always an evaluation error: expression operands are never variables.
    static ScriptValue ApplyAssignment(const ScriptValue& token, const ScriptValue& left, const ScriptValue& right);

    friend ScriptValue operator+(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator-(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator*(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator/(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator%(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator&(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator|(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator&&(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator||(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator<(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator>(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator<=(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator>=(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator==(const ScriptValue& left, const ScriptValue& right);
    friend ScriptValue operator!=(const ScriptValue& left, const ScriptValue& right);
    ScriptValue operator+() const;
    ScriptValue operator-() const;
    ScriptValue operator!() const;

private:
    std::uint8_t code_ = 0;
    std::int32_t payload_ = 0;
    std::optional<std::string> text_;
};

}  // namespace orvane
