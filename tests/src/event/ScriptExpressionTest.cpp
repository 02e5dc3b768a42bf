// Expressions: names resolve to integers while tokenizing, operators of equal precedence group
// from the right, and the operand types decide each operator's result type.
#include "event/ScriptExpression.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace orvane {
namespace {

using Type = ScriptValueType;

// A store filled by hand. The transparent comparison lets the map be searched with a string view
// without building a string, and a miss leaves the output untouched.
class MapStore : public IScriptValueStore {
public:
    std::map<std::string, std::string, std::less<>> Values;
    bool TryGetValue(std::string_view name, std::string& value) const override {
        const auto it = Values.find(name);
        if (it == Values.end()) return false;
        value = it->second;
        return true;
    }
};

class ScriptExpressionTest : public ::testing::Test {
protected:
    // The captured log is shared by the whole process, so warnings from an earlier test would
    // spoil the counts below without this.
    void SetUp() override { engine::Debug::ClearCaptured(); }
    ScriptValue Eval(std::string_view text) { return expression.Evaluate(text, &store); }

    ScriptExpression expression;
    MapStore store;
};

// Grouping from the right makes 8-3-2 into 8-(3-2) = 7 and 10/2*5 into 10/(2*5) = 1. Adding two
// ints stays an int and wraps on overflow, while subtraction, multiplication, division and
// remainder give a float; 7/2 is still cut to 3 first. An unclosed bracket is accepted, and blanks
// between digits vanish, so "1 2" is 12.
TEST_F(ScriptExpressionTest, ValuesAndTypesOfArithmeticAndLogic) {
    // text, type, value as a float (bools as 0/1)
    const std::tuple<const char*, Type, float> cases[] = {
        {"true", Type::Bool, 1},      {" TRUE ", Type::Bool, 1},   {"1+2", Type::Int, 3},
        {"1+2*3", Type::Float, 7},    {"7/2", Type::Float, 3},     {"7/2+1", Type::Float, 4},
        {"8-3-2", Type::Float, 7},    {"10/2*5", Type::Float, 1},  {"2*-3", Type::Float, -6},
        {"-3", Type::Int, -3},        {"+4", Type::Int, 4},        {"-7%3", Type::Float, -1},
        {"3 > 2 && 1", Type::Bool, 1}, {"!(1 == 2)", Type::Bool, 1}, {"1 & 3 == 1", Type::Bool, 1},
        {"6 | 1", Type::Int, 7},      {"2 >= 2", Type::Bool, 1},   {"1 != 1", Type::Bool, 0},
        {"(1+2", Type::Int, 3},       {"0 || 0", Type::Bool, 0},   {"1 2", Type::Int, 12},
        {"2147483647+1", Type::Int, static_cast<float>(INT32_MIN)},
    };
    for (const auto& [text, type, value] : cases) {
        const ScriptValue result = Eval(text);
        EXPECT_EQ(result.Code(), static_cast<std::uint8_t>(type)) << text;
        EXPECT_EQ(result.ToFloat(), value) << text;
    }
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 0u);
}

TEST_F(ScriptExpressionTest, BlankTextIsNoneAndNegativeZeroIsTrue) {
    EXPECT_TRUE(Eval("").IsNone());
    EXPECT_TRUE(Eval("   ").IsNone());
    EXPECT_FALSE(Eval("  ").ToBool());
    // The subtraction gives -1, and -1 times 0 as floats is negative zero. It counts as true
    // although it equals zero, so truth is not the same as comparing with 0.
    const ScriptValue negativeZero = Eval("(0-1)*0");
    EXPECT_TRUE(negativeZero.IsFloat());
    EXPECT_TRUE(std::signbit(negativeZero.ToFloat()));
    EXPECT_TRUE(negativeZero.ToBool());
}

TEST_F(ScriptExpressionTest, NamesResolveThroughTheStoreFirst) {
    // The names are chosen to clash with the syntax: "5" looks like a number and "a-b" holds an
    // operator, which only the quotes keep from splitting it.
    store.Values = {{"Gold", "12"}, {"Word", "abc"}, {"5", "7"}, {"a-b", "4"}, {"ab", "9"}};
    EXPECT_EQ(Eval("Gold").ToInt(), 12);
    EXPECT_EQ(Eval("Gold * 2").ToInt(), 24);
    EXPECT_EQ(Eval("5").ToInt(), 7) << "a stored name that looks like a number wins";
    EXPECT_EQ(Eval("\"a-b\"").ToInt(), 4) << "a quoted operand is one name";
    EXPECT_EQ(Eval("a b").ToInt(), 9) << "blanks inside an operand vanish";
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 0u);

    EXPECT_EQ(Eval("Word").ToInt(), 0);
    EXPECT_EQ(Eval("Missing").ToInt(), 0);
    const ScriptValue falseText = Eval("false");
    EXPECT_TRUE(falseText.IsInt()) << "a false text is tokenized like a name";
    // One warning each for Word, whose stored text is no number, for Missing and for false. All
    // three still evaluate to 0 instead of failing.
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 3u);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "Missing"));
    EXPECT_EQ(ScriptExpression().Evaluate("Gold", nullptr).ToInt(), 0) << "no store";
}

TEST_F(ScriptExpressionTest, MalformedExpressionsFailWithAnEvaluationError) {
    // The lowest int comes in through a name. Divided by -1 it would give 2147483648, one more
    // than an int can hold, so the division and the remainder have to be refused.
    store.Values = {{"Lowest", "-2147483648"}};
    for (const char* text : {"--3", "1,2", "!1", "x = 1", "1 += 2", "7/0", "7%0", "Lowest/-1", "Lowest%-1"})
        EXPECT_THROW(Eval(text), ScriptEvaluationError) << text;
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 0u) << "evaluation errors are not logged";
    // Kept apart from the list above because a stray closing bracket is the case that also logs an
    // error before it throws.
    EXPECT_THROW(Eval("1)+2"), ScriptEvaluationError);
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 1u) << "the dropped operator is logged";
    // The same expression object has just failed several times, so leftover operands or operators
    // would show up in this result.
    EXPECT_EQ(Eval("1+2").ToInt(), 3) << "a failed evaluation leaves nothing behind";
}

// Adding text to a number joins them in operand order, but a bool with text throws. An empty value
// equals both the empty string and 0.
TEST(ScriptValueTest, MixedOperandRules) {
    const ScriptValue one(1), half(0.5f), text(std::string("ab")), empty{std::string()}, yes(true), none;
    EXPECT_EQ((text + one).Text(), "ab1");
    EXPECT_EQ((one + text).Text(), "1ab");
    EXPECT_THROW(yes + text, ScriptEvaluationError);
    EXPECT_EQ((one + half).ToFloat(), 1.5f);
    EXPECT_TRUE((none == empty).ToBool());
    EXPECT_TRUE((none == ScriptValue(0)).ToBool());
    EXPECT_FALSE((none == one).ToBool());
    EXPECT_TRUE((empty == one).ToBool()) << "a string against an int: the left is its type's zero";
    EXPECT_TRUE((ScriptValue(2.0f) == ScriptValue(2)).ToBool());
    const ScriptValue nan(std::nanf(""));
    // Every ordered comparison with NaN is false. Because <= is worked out as the opposite of >,
    // it comes out true here.
    EXPECT_FALSE((nan < one).ToBool());
    EXPECT_TRUE((nan <= one).ToBool()) << "<= is not >";
    EXPECT_FALSE((nan == nan).ToBool());
    // Converting to int has a set answer for each awkward float: NaN gives 0, fractions are cut
    // toward zero, and values too large stop at the highest int.
    EXPECT_EQ(nan.ToInt(), 0);
    EXPECT_EQ(ScriptValue(3.9f).ToInt(), 3);
    EXPECT_EQ(ScriptValue(-3.9f).ToInt(), -3);
    EXPECT_EQ(ScriptValue(1e20f).ToInt(), INT32_MAX);
    EXPECT_EQ(yes.ToString(), "True");
    EXPECT_EQ(ScriptValue(3.5f).ToString(), "3.5");
}

TEST(ScriptValueTest, LiteralsAndCompile) {
    EXPECT_TRUE(ScriptValue::ParseLiteral("").IsString());
    EXPECT_EQ(ScriptValue::ParseLiteral(" 1,000 ").ToInt(), 1000);
    // Literals accept an exponent, which the float reader of the script arguments turns down.
    EXPECT_EQ(ScriptValue::ParseLiteral("1e3").ToFloat(), 1000.0f);
    EXPECT_TRUE(ScriptValue::ParseLiteral("1e3").IsFloat());
    EXPECT_TRUE(ScriptValue::ParseLiteral("False").IsBool());
    EXPECT_EQ(ScriptValue::ParseLiteral("x1").Text(), "x1");
    // Too large for an int, so the literal becomes a float and does not stay text.
    EXPECT_EQ(ScriptValue::ParseLiteral("99999999999").Code(), static_cast<std::uint8_t>(ScriptValueType::Float));

    ScriptExpression expression;
    const auto& folded = expression.Compile("1+2*3");
    // Constants are worked out while compiling: 2*3 is 6, plus 1 is 7, so one value is left and no
    // operators.
    ASSERT_EQ(folded.size(), 1u);
    EXPECT_EQ(folded.front().ToFloat(), 7.0f);
    EXPECT_TRUE(expression.Compile("").empty());
}

}  // namespace
}  // namespace orvane
