// Commands read their arguments positionally with defaults, and forward the player's calls to their
// unfinished child steps under the advance and skip gates.
#include "event/ScriptArgs.h"
#include "event/ScriptCommand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace orvane {

namespace script_args_test {
// The values are single bits, so a list of names can combine into one number: Red and Green give 1
// + 4 = 5.
enum class Mark : std::int32_t { None = 0, Red = 1, Blue = 2, Green = 4 };
}  // namespace script_args_test

// The name table that the enum readers parse against. A specialisation has to stand in the
// template's own namespace and ahead of its first use, so it sits outside the unnamed namespace
// below.
template <>
struct ScriptEnum<script_args_test::Mark> {
    using Mark = script_args_test::Mark;
    static constexpr std::array<ScriptEnumMember<Mark>, 4> Members{
        {{"None", Mark::None}, {"Red", Mark::Red}, {"Blue", Mark::Blue}, {"Green", Mark::Green}}};
};

namespace {

TEST(ScriptArgsTest, SequentialReadsAdvanceAndAnswerTheDefaultOnAMiss) {
    ScriptArgs args({"5", "x", "7"});
    EXPECT_EQ(args.NextInt(0), 5);
    // A value that does not parse still uses up its argument. If the cursor stayed on "x", the
    // next read would miss again and never reach the 7.
    EXPECT_EQ(args.NextInt(0), 0);
    EXPECT_EQ(args.NextInt(0), 7);
    EXPECT_TRUE(args.IsEnd());
    // Reading past the end answers the default and leaves the cursor at 3, the number of
    // arguments.
    EXPECT_EQ(args.NextInt(9), 9);
    EXPECT_EQ(args.Cursor(), 3u);

    ScriptArgs vector({"1", "2"});
    EXPECT_EQ(vector.NextVector3(engine::Vector3(0, 0, 0)), engine::Vector3(1, 2, 0));
    EXPECT_TRUE(vector.IsEnd());

    ScriptArgs pair({"640"});
    // Missing components are filled one by one: 640 is read, and the second keeps its default of
    // 2.
    EXPECT_EQ(pair.NextInt2({1, 2}), (ScriptArgs::Int2{640, 2}));
}

// The number readers differ in what they accept: only the float reader takes a decimal point,
// thousands commas or a trailing minus, so "2-" is -2 as a float and a miss as an int. An exponent
// is a miss for all of them.
TEST(ScriptArgsTest, ParseRules) {
    // text, int (default -1), long (default -1), float (default -1), bool (default false)
    const std::tuple<const char*, int, std::int64_t, float, bool> cases[] = {
        {"1.0", -1, -1, 1.0f, false},
        {"1,000", -1, -1, 1000.0f, false},
        {"", -1, -1, -1.0f, false},
        {"1,000.5", -1, -1, 1000.5f, false},
        {"2-", -1, -1, -2.0f, false},
        {"1e3", -1, -1, -1.0f, false},
        {" -12 ", -12, -12, -12.0f, false},
        {" TRUE ", -1, -1, -1.0f, true},
        {"yes", -1, -1, -1.0f, false},
        {"1", 1, 1, 1.0f, false},
        {"9000000000", -1, 9000000000, 9.0e9f, false},
        {"-9223372036854775808", -1, std::numeric_limits<std::int64_t>::min(), -9.223372e18f, false},
        {"9223372036854775808", -1, -1, 9.223372e18f, false},
    };
    for (const auto& [text, asInt, asLong, asFloat, asBool] : cases) {
        // The text is given four times because each typed read takes one argument, whether or not
        // it parses.
        ScriptArgs args({text, text, text, text});
        EXPECT_EQ(args.NextInt(-1), asInt) << text;
        EXPECT_EQ(args.NextLong(-1), asLong) << text;
        EXPECT_EQ(args.NextFloat(-1.0f), asFloat) << text;
        EXPECT_EQ(args.NextBool(false), asBool) << text;
    }
}

// Names match by exact case and a comma list combines them, so "Red,Blue,Green" is 1 + 2 + 4 = 7.
// One bad part spoils the whole list and gives the default. Plain integers are taken even when no
// member has that value, as 17 shows, but not when they exceed 32 bits.
TEST(ScriptArgsTest, EnumParseRules) {
    using script_args_test::Mark;
    // text, value (default Blue)
    const std::tuple<const char*, std::int32_t> cases[] = {
        {"Red", 1},           {"red", 2},       {"RED", 2},      {" Green ", 4},    {"Red, Green", 5},
        {"Red,Blue,Green", 7}, {"Red,", 2},      {"Red,red", 2},  {"0", 0},          {"4", 4},
        {"17", 17},           {"-3", -3},       {" +2 ", 2},     {"", 2},           {"1.5", 2},
        {"99999999999", 2},   {"Purple", 2},
    };
    for (const auto& [text, value] : cases) {
        ScriptArgs args({text});
        EXPECT_EQ(static_cast<std::int32_t>(args.NextEnum(Mark::Blue)), value) << text;
        EXPECT_TRUE(args.IsEnd()) << "the argument is taken whether or not it parses";
    }
    ScriptArgs args({"x", "Green"});
    EXPECT_EQ(args.EnumAt(1, Mark::None), Mark::Green);
    // An index past the end answers the default, whereas the negative index below throws.
    EXPECT_EQ(args.EnumAt(3, Mark::Red), Mark::Red);
    EXPECT_EQ(args.Cursor(), 0u);
    // The indexed reads left the cursor at 0, so this one meets "x" and falls back to Red.
    EXPECT_EQ(args.NextEnum(Mark::Red), Mark::Red);
    EXPECT_THROW(args.EnumAt(-1, Mark::None), std::out_of_range);
}

TEST(ScriptArgsTest, FourFloatReadersDefaultPerComponent) {
    ScriptArgs args({"1", "x", "3", "4", "0.5", "", "0.25"});
    // Takes four arguments and replaces only the unreadable second one by its default, 8.
    EXPECT_EQ(args.NextVector4(engine::Vector4(9, 8, 7, 6)), engine::Vector4(1, 8, 3, 4));
    // Three arguments are left. The empty one keeps the default green of 0.2, and alpha has no
    // argument at all.
    const engine::Color color = args.NextColor(engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(color, engine::Color(0.5f, 0.2f, 0.25f, 0.4f)) << "a missing alpha keeps the default's";
    EXPECT_TRUE(args.IsEnd());
}

TEST(ScriptArgsTest, IndexedReadsRestoreTheCursor) {
    ScriptArgs args({"1", "2", "3"});
    EXPECT_EQ(args.IntAt(2, 0), 3);
    EXPECT_EQ(args.Cursor(), 0u);
    EXPECT_EQ(args.IntAt(10, 4), 4);
    EXPECT_EQ(args.Cursor(), 0u);
    EXPECT_THROW(args.IntAt(-1, 0), std::out_of_range);
    // Get answers with nothing at either end of the range, while the typed indexed reads throw on
    // a negative index and Set throws past the end.
    EXPECT_FALSE(args.Get(-1));
    EXPECT_FALSE(args.Get(3));
    EXPECT_EQ(args.Get(1), "2");
    EXPECT_THROW(args.Set(3, "x"), std::out_of_range);

    // The vector forms default each missing or unparsable component to the scale (or the value).
    ScriptArgs floats({"1", "bad", "3", "4", "5"});
    // Moves the cursor to 1 first, so that putting it back can be told from resetting it to 0.
    floats.NextString();
    EXPECT_EQ(floats.Vector2At(0, 2.0f), engine::Vector2(1, 2));
    EXPECT_EQ(floats.Vector3At(2, 2.0f), engine::Vector3(3, 4, 5));
    // Starts at the last argument: 5 is read, and the two components beyond the end take the
    // scale, 2.
    EXPECT_EQ(floats.Vector3At(4, 2.0f), engine::Vector3(5, 2, 2));
    EXPECT_EQ(ScriptArgs().Vector3At(0, 2.0f), engine::Vector3(2, 2, 2));
    EXPECT_EQ(floats.Vector4At(1, -1.0f), engine::Vector4(-1, 3, 4, 5));
    EXPECT_EQ(floats.Vector4At(3, 0.0f), engine::Vector4(4, 5, 0, 0));
    EXPECT_EQ(floats.Cursor(), 1u) << "the indexed forms put the cursor back";
    EXPECT_THROW(floats.Vector2At(-1, 1.0f), std::out_of_range);
    EXPECT_THROW(floats.Vector4At(-2, 1.0f), std::out_of_range);
    // The calls that threw must not have moved the cursor either.
    EXPECT_EQ(floats.Cursor(), 1u);
}

TEST(ScriptLineTest, CopyFromTakesTheCommandAndACopyOfTheArgumentsOnly) {
    ScriptLine target("Here", "Old", {"o"});
    // Wait and Delay are set on the target before the copy, so the checks below show whether it
    // keeps its own values.
    target.Wait = false;
    target.Delay = 2.0f;
    ScriptLine source("There", "New", {"a", "b"});
    target.CopyFrom(source);
    // Changed only after the copy: shared arguments would show "changed" in the target.
    source.Arguments[0] = "changed";
    EXPECT_EQ(target.Command, "New");
    EXPECT_EQ(target.Arguments, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(target.Label, "Here");
    EXPECT_FALSE(target.Wait);
    EXPECT_EQ(target.Delay, 2.0f);
    target.ClearArguments();
    EXPECT_TRUE(target.Arguments.empty());
}

// Counts the calls it receives and stays busy until advanced.
class CountingStep : public IEventStep {
public:
    int Ticks = 0, AutoAdvances = 0, Advances = 0;
    bool Done = false;
    bool IsFinished() const override { return Done; }
    bool IsSkipped() const override { return false; }
    void Tick() override { ++Ticks; }
    void OnAutoAdvance() override { ++AutoAdvances; }
    // Advancing finishes the step, so the command's running state turns on whether this call got
    // through.
    void Advance() override {
        ++Advances;
        Done = true;
    }
    void Complete() override {}
};

// Turns both gates into plain fields that a test can set. Execute adds no steps, so the command
// holds only those given through AddStep.
class GatedCommand : public ScriptCommand {
public:
    bool Advanceable = true;
    CommandSkipPolicy Policy = CommandSkipPolicy::Standard;
    void Execute(PlayMode) override {}
    bool CanAdvance() const override { return Advanceable; }
    CommandSkipPolicy SkipPolicy() const override { return Policy; }
};

TEST(ScriptCommandTest, InitCopiesTheLineAndAStepLessCommandIsDoneAtOnce) {
    ScriptLine line("Top", "Gated", {"a", "b"});
    line.Wait = false;
    line.Delay = 0.5f;
    GatedCommand command;
    command.Init("Script", 4, line, EventHandlerSet().BuildContext());
    line.Arguments[0] = "changed";
    EXPECT_EQ(command.Name, "Gated");
    EXPECT_EQ(command.Label, "Top");
    EXPECT_EQ(command.LineIndex, 4);
    EXPECT_FALSE(command.Wait);
    EXPECT_EQ(command.Delay, 0.5f);
    EXPECT_EQ(command.Args.Get(0), "a") << "the command keeps its own copy";
    EXPECT_FALSE(command.IsRunning());
    // With no steps there is nothing to wait for, so the command counts as done without having
    // been executed.
    EXPECT_TRUE(command.IsAllDone());
    EXPECT_THROW(command.AddStep(nullptr), std::invalid_argument);
}

// Fast advancing asks only the skip policy: a command that cannot advance still does so under
// Standard, and Interactive blocks it. Otherwise only CanAdvance decides, so an Interactive
// command advances normally.
TEST(ScriptCommandTest, AdvanceIsGatedBySkipPolicyWhenFastAndByCanAdvanceOtherwise) {
    // can advance, policy, fast, advances the step
    const std::tuple<bool, CommandSkipPolicy, bool, bool> cases[] = {
        {true, CommandSkipPolicy::Standard, false, true},    {false, CommandSkipPolicy::Standard, false, false},
        {false, CommandSkipPolicy::Standard, true, true},    {true, CommandSkipPolicy::Interactive, true, false},
        {true, CommandSkipPolicy::Interactive, false, true}, {true, CommandSkipPolicy::Skippable, true, true},
    };
    for (const auto& [canAdvance, policy, fast, advances] : cases) {
        GatedCommand command;
        command.Advanceable = canAdvance;
        command.Policy = policy;
        auto step = std::make_shared<CountingStep>();
        command.AddStep(step);
        // Neither Tick nor the auto advance passes through the gates, so the step gets one of each
        // in all six cases.
        command.Tick();
        command.OnAutoAdvance();
        EXPECT_TRUE(command.IsRunning());
        command.Advance(fast);
        EXPECT_EQ(step->Advances, advances ? 1 : 0) << canAdvance << " " << static_cast<int>(policy) << " " << fast;
        EXPECT_EQ(command.IsRunning(), !advances);
        // The second tick shows the effect of the gate: an advanced step is finished and stays at
        // 1, a blocked one is polled again and reaches 2.
        command.Tick();
        EXPECT_EQ(step->Ticks, advances ? 1 : 2) << "finished steps are not polled";
        EXPECT_EQ(step->AutoAdvances, 1);
    }
}

TEST(ScriptCommandTest, RemoveStepDisposesTheStep) {
    struct DisposedStep : CountingStep {
        bool Disposed = false;
        void Dispose() override { Disposed = true; }
    };
    GatedCommand command;
    auto step = std::make_shared<DisposedStep>();
    command.AddStep(step);
    // Removal disposes the step and takes it off the list. The test's own pointer keeps the step
    // alive, so its flag can still be read.
    command.RemoveStep(step);
    EXPECT_TRUE(step->Disposed);
    EXPECT_TRUE(command.Steps()->empty());
    EXPECT_TRUE(command.IsAllDone());
}

}  // namespace
}  // namespace orvane
