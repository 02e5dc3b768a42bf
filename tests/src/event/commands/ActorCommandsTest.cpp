// The actor commands and the marker, counter, fade and wait commands over recording services:
// what they pass on, which of them block each other, and their advance and skip rules.
#include "event/CommandTypeRegistry.h"
#include "event/EventHandlerSet.h"
#include "foundation/scripting/IEventScreenService.h"
#include "foundation/scripting/IEventValueService.h"
#include "event/ScriptCommand.h"
#include "foundation/scripting/StepHandle.h"
#include "event/services/IEventActorService.h"

#include "engine/core/Ref.h"
#include "task/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace actor_commands_test {

// A step that ends only when it is skipped.
std::shared_ptr<IEventStep> SkippableStep() {
    auto step = std::make_shared<StepHandle<>>();
    // Needed because a handle without a DoneCondition finishes at its first tick, which would end
    // the step without a skip.
    step->DoneCondition = [] { return false; };
    step->SkipCondition = [] { return true; };
    return step;
}

// Writes each call to one list as text, with just the arguments the tests compare; positions are
// left out. Speeds go through std::to_string, which prints six decimals, so 1 becomes "1.000000".
// The methods that return a step hand back the shared finished one, so it does not keep a command
// running.
struct Actors : IEventActorService {
    std::vector<std::string> calls;
    engine::Ref<EventScriptAsset> spawnScript;
    // Told apart from spawnScript because an empty ref is both the starting value and what a spawn
    // without a script passes.
    bool spawnCalled = false;

    Step SpawnActor(std::int64_t, engine::Vector3, bool, const std::string& name, std::int32_t,
                    const engine::Ref<EventScriptAsset>& script, bool) override {
        spawnCalled = true;
        spawnScript = script;
        calls.push_back("Spawn " + name);
        return EmptyEventStep::Instance();
    }
    Step MoveActor(const std::string& name, engine::Vector3, float speed, bool, bool) override {
        calls.push_back("Move " + name + " " + std::to_string(speed));
        return EmptyEventStep::Instance();
    }
    Step MovePlayer(engine::Vector3, float speed, bool, bool) override {
        calls.push_back("MovePlayer " + std::to_string(speed));
        return EmptyEventStep::Instance();
    }
    Step HitReactActor(const std::string& name, bool front) override {
        calls.push_back("Hit " + name + (front ? " front" : " back"));
        return EmptyEventStep::Instance();
    }
    Step RecordActorId(const std::string& name, bool keepVisible) override {
        calls.push_back("Record " + name + (keepVisible ? " visible" : ""));
        return EmptyEventStep::Instance();
    }
    void SetActorHighlight(const std::string& name, HighlightKind kind) override {
        calls.push_back("Highlight " + name + " " + std::to_string(static_cast<int>(kind)));
    }
    void ClearActorHighlight(const std::string& name) override { calls.push_back("Clear " + name); }
    void MarkActor(const std::string& name) override { calls.push_back("Mark " + name); }
};

struct Screen : IEventScreenService {
    // The vectors grow together, so index i in each belongs to the same fade, counted over the
    // whole test.
    std::vector<engine::Color> from, to;
    std::vector<float> seconds;
    std::shared_ptr<IEventStep> FadeFromTo(engine::Color a, engine::Color b, float s) override {
        from.push_back(a);
        to.push_back(b);
        seconds.push_back(s);
        // The fade stays open until it is skipped, so a test can tell an ignored advance request
        // from one that went through.
        return SkippableStep();
    }
};

struct Values : IEventValueService {
    std::vector<float> waits;
    std::shared_ptr<IEventStep> Wait(float seconds) override {
        waits.push_back(seconds);
        return SkippableStep();
    }
};

class ActorCommandsTest : public ::testing::Test {
protected:
    // Builds one command with a context of its own over the fixture's recorders. The refs hold
    // addresses of fixture members, so a command must not outlive the fixture; the tests keep
    // theirs in locals. The wait flag is set on the line before Create because the command is made
    // from that line.
    std::unique_ptr<ScriptCommand> Make(const std::string& keyword, std::vector<std::string> args, bool wait = true) {
        ScriptLine line("", keyword, std::move(args));
        line.Wait = wait;
        auto command = registry.Create("Actors", 0, line,
                                       EventHandlerSet()
                                           .WithActorService(engine::Ref<IEventActorService>(live, &actors))
                                           .WithScreenService(engine::Ref<IEventScreenService>(live, &screen))
                                           .WithValueService(engine::Ref<IEventValueService>(live, &values))
                                           .BuildContext());
        EXPECT_TRUE(command) << keyword;
        return command;
    }
    void Run(ScriptCommand& command) {
        command.Args.Reset();
        command.Execute(PlayMode::Normal);
    }

    CommandTypeRegistry registry;
    // Shared by the refs of all three services, and declared before the recorders so that it is
    // destroyed after them.
    std::shared_ptr<engine::detail::Liveness> live = std::make_shared<engine::detail::Liveness>();
    Actors actors;
    Screen screen;
    Values values;
};

TEST_F(ActorCommandsTest, ArgumentDefaultsReachTheService) {
    struct Case {
        std::string keyword;
        std::vector<std::string> args;
        std::string call;
    };
    // A missing speed differs by command: ActorMove passes 1, PlayerMove passes 0. A highlight
    // switched off turns into a clear call and its profile is dropped, while Profile2 switched on
    // arrives as kind 2.
    const std::vector<Case> cases = {
        {"ActorMove", {"A", "1", "0", "2"}, "Move A 1.000000"},
        {"PlayerMove", {"1", "0", "2"}, "MovePlayer 0.000000"},
        {"ActorHitReaction", {"A"}, "Hit A front"},
        {"ActorHitReaction", {"A", "false"}, "Hit A back"},
        {"ActorHighlight", {"A", "false", "Profile2"}, "Clear A"},
        {"ActorHighlight", {"A", "true", "Profile2"}, "Highlight A 2"},
        {"ActorRecord", {"100", "true"}, "Record 100 visible"},
        {"ActorMark", {"100"}, "Mark 100"},
    };
    for (const Case& c : cases) {
        // The recorder is shared by the cases. Clearing before Make means a call made while the
        // command is being created would fail the comparison too.
        actors.calls.clear();
        const auto command = Make(c.keyword, c.args);
        Run(*command);
        EXPECT_EQ(actors.calls, std::vector<std::string>{c.call}) << c.keyword;
    }
    // An empty id is dropped before the service is reached, and the command ends at once.
    const auto blank = Make("ActorRecord", {""});
    actors.calls.clear();
    Run(*blank);
    EXPECT_TRUE(actors.calls.empty());
    EXPECT_FALSE(blank->IsRunning());
}

TEST_F(ActorCommandsTest, PoseCommandsOfOneActorBlockEachOtherAndThePlayerStopWaitsBehindTheSit) {
    const auto standA = Make("ActorStand", {"A"});
    const auto clipA = Make("ActorClip", {"A", "Wave"}, false);
    const auto clipB = Make("ActorClip", {"B", "Wave"}, false);
    const auto stopA = Make("ActorStop", {"A"});
    const auto moveA = Make("ActorMove", {"A"});
    // Blocking goes by actor name and kind of command: A's stand holds back A's clip even though
    // that clip's line does not wait, but neither B's clip nor A's move.
    EXPECT_TRUE(standA->Blocks(*clipA));
    EXPECT_TRUE(clipA->Blocks(*stopA));
    EXPECT_FALSE(standA->Blocks(*clipB));
    EXPECT_FALSE(standA->Blocks(*moveA));

    const auto sit = Make("PlayerSit", {});
    const auto stop = Make("PlayerStop", {});
    const auto clip = Make("PlayerClip", {"Wave"});
    EXPECT_TRUE(sit->Blocks(*stop));
    EXPECT_TRUE(clip->Blocks(*sit));
    // Blocking has a direction. The sit holds back the stop, but a stop in progress does not hold
    // back a sit.
    EXPECT_FALSE(stop->Blocks(*sit));

    for (const auto* holding : {standA.get(), clipA.get(), stopA.get(), sit.get(), stop.get(), clip.get()})
        EXPECT_TRUE(holding->HoldsFastForward());
    // The contrast case: holding fast forward belongs to the pose commands above and is not a
    // default of every command.
    EXPECT_FALSE(Make("PartnerEvent5", {})->HoldsFastForward());
}

TEST_F(ActorCommandsTest, AWaitOfNoTimeEndsAtOnceAndMakesItsLineWait) {
    for (const std::string seconds : {"0", "-1"}) {
        const auto wait = Make("Wait", {seconds}, false);
        Run(*wait);
        EXPECT_FALSE(wait->IsRunning()) << seconds;
        // The line was made with Wait off, so the command itself has switched it on; zero and
        // negative times both take this path without asking the service.
        EXPECT_TRUE(wait->Wait) << seconds;
    }
    EXPECT_TRUE(values.waits.empty());

    const auto wait = Make("Wait", {"1.5"}, false);
    Run(*wait);
    // 1.5 has an exact float value, so comparing with equality is sound; the same goes for the 0.5
    // of the fades.
    EXPECT_EQ(values.waits, std::vector<float>{1.5f});
    EXPECT_FALSE(wait->Wait);
    wait->Advance(false);
    EXPECT_TRUE(wait->IsRunning());  // the advance request does not cut a wait short
    // The argument tells the two requests apart: false is the player's advance request, true is a
    // skip, and only the skip ends the wait.
    wait->Advance(true);
    EXPECT_FALSE(wait->IsRunning());
}

TEST_F(ActorCommandsTest, AWhiteFadeWithItsAdvanceFlagOffIgnoresTheAdvanceRequest) {
    const auto fade = Make("WhiteFadeIn", {"0.5", "false"});
    Run(*fade);
    // An assertion that stops the test, because the lines below index the recorded colours.
    ASSERT_EQ(screen.seconds, std::vector<float>{0.5f});
    EXPECT_EQ(screen.from[0], engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The fade in ends on transparent black, whereas the fade out starts from transparent white;
    // the colour channels differ although both have alpha 0.
    EXPECT_EQ(screen.to[0], engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    fade->Advance(false);
    EXPECT_TRUE(fade->IsRunning());

    // Without the second argument the advance flag is on, so the same request that the first fade
    // ignored ends this one. Its colours are at index 1 because the recorder still holds the first
    // fade.
    const auto out = Make("WhiteFadeOut", {"0.5"});
    Run(*out);
    EXPECT_EQ(screen.from[1], engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    out->Advance(false);
    EXPECT_FALSE(out->IsRunning());
}

TEST_F(ActorCommandsTest, AnActorSpawnWithABlankScriptNameLoadsNothingAndSpawnsWithoutAScript) {
    // The sixth argument arrives as the actor's name. The eighth is three spaces, which counts as
    // no script name just as an empty text would.
    const auto spawn = Make("ActorSpawn", {"7", "1", "0", "2", "false", "Guest", "90", "   ", "true"});
    auto load = spawn->LoadAsync();
    // With nothing to load the task is already settled when it is returned, so the command can run
    // without waiting for a frame.
    EXPECT_NE(load.Status(), task::TaskStatus::Pending);
    Run(*spawn);
    EXPECT_TRUE(actors.spawnCalled);
    EXPECT_FALSE(actors.spawnScript);
    EXPECT_EQ(actors.calls, std::vector<std::string>{"Spawn Guest"});
}

}  // namespace actor_commands_test
}  // namespace orvane
