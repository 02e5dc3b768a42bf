// Commands read their arguments positionally with defaults, and forward the player's calls to their
// unfinished child steps under the advance and skip gates.
#include "event/ScriptArgs.h"
#include "event/ScriptCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace orvane {
namespace {

TEST(ScriptArgsTest, SequentialReadsAdvanceAndAnswerTheDefaultOnAMiss) {
    ScriptArgs args({"5", "x", "7"});
    EXPECT_EQ(args.NextInt(0), 5);
    EXPECT_EQ(args.NextInt(0), 0);
    EXPECT_EQ(args.NextInt(0), 7);
    EXPECT_TRUE(args.IsEnd());
    EXPECT_EQ(args.NextInt(9), 9);
    EXPECT_EQ(args.Cursor(), 3u);

    ScriptArgs vector({"1", "2"});
    EXPECT_EQ(vector.NextVector3(engine::Vector3(0, 0, 0)), engine::Vector3(1, 2, 0));
    EXPECT_TRUE(vector.IsEnd());

    ScriptArgs pair({"640"});
    EXPECT_EQ(pair.NextInt2({1, 2}), (ScriptArgs::Int2{640, 2}));
}

TEST(ScriptArgsTest, ParseRules) {
    // text, int (default -1), float (default -1), bool (default false)
    const std::tuple<const char*, int, float, bool> cases[] = {
        {"1.0", -1, 1.0f, false},       {"1,000", -1, 1000.0f, false}, {"", -1, -1.0f, false},
        {"1,000.5", -1, 1000.5f, false}, {"2-", -1, -2.0f, false},     {"1e3", -1, -1.0f, false},
        {" -12 ", -12, -12.0f, false},   {" TRUE ", -1, -1.0f, true},  {"yes", -1, -1.0f, false},
        {"1", 1, 1.0f, false},
    };
    for (const auto& [text, asInt, asFloat, asBool] : cases) {
        ScriptArgs args({text, text, text});
        EXPECT_EQ(args.NextInt(-1), asInt) << text;
        EXPECT_EQ(args.NextFloat(-1.0f), asFloat) << text;
        EXPECT_EQ(args.NextBool(false), asBool) << text;
    }
}

TEST(ScriptArgsTest, IndexedReadsRestoreTheCursor) {
    ScriptArgs args({"1", "2", "3"});
    EXPECT_EQ(args.IntAt(2, 0), 3);
    EXPECT_EQ(args.Cursor(), 0u);
    EXPECT_EQ(args.IntAt(10, 4), 4);
    EXPECT_EQ(args.Cursor(), 0u);
    EXPECT_THROW(args.IntAt(-1, 0), std::out_of_range);
    EXPECT_FALSE(args.Get(-1));
    EXPECT_FALSE(args.Get(3));
    EXPECT_EQ(args.Get(1), "2");
    EXPECT_THROW(args.Set(3, "x"), std::out_of_range);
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
    void Advance() override {
        ++Advances;
        Done = true;
    }
    void Complete() override {}
};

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
    command.Init("Script", 4, line, EventHandlerSet());
    line.Arguments[0] = "changed";
    EXPECT_EQ(command.Name, "Gated");
    EXPECT_EQ(command.Label, "Top");
    EXPECT_EQ(command.LineIndex, 4);
    EXPECT_FALSE(command.Wait);
    EXPECT_EQ(command.Delay, 0.5f);
    EXPECT_EQ(command.Args.Get(0), "a") << "the command keeps its own copy";
    EXPECT_FALSE(command.IsRunning());
    EXPECT_TRUE(command.IsAllDone());
    EXPECT_THROW(command.AddStep(nullptr), std::invalid_argument);
}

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
        command.Tick();
        command.OnAutoAdvance();
        EXPECT_TRUE(command.IsRunning());
        command.Advance(fast);
        EXPECT_EQ(step->Advances, advances ? 1 : 0) << canAdvance << " " << static_cast<int>(policy) << " " << fast;
        EXPECT_EQ(command.IsRunning(), !advances);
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
    command.RemoveStep(step);
    EXPECT_TRUE(step->Disposed);
    EXPECT_TRUE(command.Steps()->empty());
    EXPECT_TRUE(command.IsAllDone());
}

}  // namespace
}  // namespace orvane
