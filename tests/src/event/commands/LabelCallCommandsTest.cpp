// The conditional label calls against one recorder in every slot they use: what each command reads,
// what it asks, and whether it calls its label.
#include "event/CommandTypeRegistry.h"
#include "event/EventHandlerSet.h"
#include "event/EventScriptContext.h"
#include "foundation/scripting/ScriptLine.h"

#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvane {
namespace label_call_commands_test {

using Log = std::vector<std::string>;

// Answers as the test sets it and notes every question and label call.
struct Recorder {
    // The test compares the whole log with the expected list, so an extra question, a missing one
    // or a changed order fails it. The answers that write no line here can be seen only through
    // whether a Call line follows.
    Log log;
    // Player body.
    bool hasBody = false;
    std::int32_t bodyValue = 0;
    // The three body answers count only while hasBody is set, so a test that leaves it false gets
    // a no from each of them, whatever these fields hold.
    std::int64_t bodyId = 0;
    std::int32_t bodyKind = 0;
    // Item, id, phase and dice answers.
    bool itemHolds = false;
    bool registered = false;
    bool held = false;
    // Kept apart from held so that a test can set just one of the two and prove which form of the
    // question the command asked.
    bool heldAnywhere = false;
    std::int32_t phase = 0;
    bool affordable = false;
    bool firstStage = false;
    bool won = false;

    struct Values : IEventValueService {
        Recorder* r = nullptr;
        std::shared_ptr<IEventStep> Jump(std::string_view label) override {
            r->log.push_back("Call " + std::string(label));
            return EmptyEventStep::Instance();
        }
        // Nothing is compared here and no label is called. A Call line therefore never follows an
        // IfCount line in these tests, even for a count that would match.
        void JumpIfCount(std::string_view key, std::int32_t value, std::int32_t code, std::string_view label) override {
            r->log.push_back("IfCount " + std::string(key) + " " + std::to_string(value) + " " + std::to_string(code) +
                             " " + std::string(label));
        }
        void JumpIfSecondaryCount(std::string_view key, std::int32_t value, std::int32_t code,
                                  std::string_view label) override {
            r->log.push_back("IfSecondary " + std::string(key) + " " + std::to_string(value) + " " +
                             std::to_string(code) + " " + std::string(label));
        }
    } values;
    struct Actors : IEventActorService {
        Recorder* r = nullptr;
        // Leaves no line in the log. A command that only wants to know whether there is a body
        // shows up as a bare Call line, or as an empty log when the answer is no.
        bool HasControlledCharacter() override { return r->hasBody; }
        // The question is noted before the body is looked at, so it appears in the log even when
        // the answer is no for want of a body. The id and kind questions below work the same way.
        bool ControlledNumberIs(std::int32_t value) override {
            r->log.push_back("Value " + std::to_string(value));
            return r->hasBody && r->bodyValue == value;
        }
        bool ControlledIdIs(std::int64_t id) override {
            r->log.push_back("Id " + std::to_string(id));
            return r->hasBody && r->bodyId == id;
        }
        bool ControlledEntityKindIs(std::int32_t kind) override {
            r->log.push_back("Kind " + std::to_string(kind));
            return r->hasBody && r->bodyKind == kind;
        }
    } actors;
    // Items, Ids and Effects have no instance inside Recorder. The fixture makes them as shared
    // pointers, while values, actors and dice are members reached through Ref handles.
    struct Items : IEventService579 {
        Recorder* r = nullptr;
        bool CompareHeld(int32_t item, int32_t count, int32_t mode) override {
            r->log.push_back("Held " + std::to_string(item) + " " + std::to_string(count) + " " + std::to_string(mode));
            return r->itemHolds;
        }
    };
    struct Ids : IEventService583 {
        Recorder* r = nullptr;
        bool IsRegistered(int32_t id) override {
            r->log.push_back("Registered " + std::to_string(id));
            return r->registered;
        }
        bool IsContainedOrSecond(int32_t id, bool alsoOther) override {
            r->log.push_back("Has " + std::to_string(id) + (alsoOther ? " anywhere" : ""));
            return alsoOther ? r->heldAnywhere : r->held;
        }
    };
    struct Effects : IEventEffectService {
        Recorder* r = nullptr;
        // Not logged. The phase starts at 0, so a test that arranges nothing answers no to phase
        // 1.
        bool IsMapVariant(int32_t phase) const override { return phase == r->phase; }
    };
    struct Dice : IEventService577 {
        Recorder* r = nullptr;
        // Only the evaluation is noted, not the reading of its result in DiceMatch. A lost game
        // therefore still leaves one line, which shows that the command evaluated before it
        // decided.
        void EvaluateDiceMatch() override { r->log.push_back("EvaluateDiceMatch"); }
        bool DiceMatch() override { return r->won; }
        bool CanAffordGamble() override { return r->affordable; }
        bool IsFirstGambleStage() override { return r->firstStage; }
    } dice;
};

struct Case {
    // Also used as the last part of the generated test name, so it has to be unique within its
    // group and keep to characters gtest accepts there.
    const char* name;
    const char* keyword;
    std::vector<std::string> args;
    // May be left empty, which keeps the Recorder at its defaults: no body, and every yes-or-no
    // answer false.
    std::function<void(Recorder&)> arrange;
    Log expected;
};

// gtest finds this by argument lookup and prints the case name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LabelCallCommands : public ::testing::TestWithParam<Case> {
protected:
    // The back pointers have to be set before a command runs, because every fake reaches the log
    // and its answers through r. The context is built last, once all six services are in the set.
    void SetUp() override {
        recorder.values.r = recorder.actors.r = recorder.dice.r = &recorder;
        auto items = std::make_shared<Recorder::Items>();
        auto ids = std::make_shared<Recorder::Ids>();
        auto effects = std::make_shared<Recorder::Effects>();
        items->r = ids->r = effects->r = &recorder;
        EventHandlerSet set;
        set.WithValueService(engine::Ref<IEventValueService>(liveness, &recorder.values))
            .WithActorService(engine::Ref<IEventActorService>(liveness, &recorder.actors))
            .WithService577(engine::Ref<IEventService577>(liveness, &recorder.dice))
            .WithService579(items)
            .WithService583(ids)
            .WithEffectService(effects);
        context = set.BuildContext();
    }
    void Run(const std::string& keyword, std::vector<std::string> args) {
        auto command = registry.Create("Branches", 0, ScriptLine("", keyword, std::move(args)), context);
        // ASSERT_TRUE leaves only Run, not the test that called it. For an unknown keyword the
        // test goes on to compare an empty log, so a case that expects no lines still fails
        // through this check alone.
        ASSERT_TRUE(command) << keyword;
        command->Args.Reset();
        command->Execute(PlayMode::Normal);
    }

    // Declared first and so destroyed last: the context, which was given pointers to members of
    // the recorder, goes before it.
    Recorder recorder;
    // Handed to each Ref together with the address of a recorder member, since those three
    // services are not engine objects with a lifetime of their own.
    std::shared_ptr<engine::detail::Liveness> liveness = std::make_shared<engine::detail::Liveness>();
    CommandTypeRegistry registry;
    std::shared_ptr<EventScriptContext> context;
};

TEST_P(LabelCallCommands, AskTheirServiceAndCallTheLabelWhenTheConditionHolds) {
    const Case& c = GetParam();
    // Calling an empty std::function throws, so cases without an arrange step skip it.
    if (c.arrange) c.arrange(recorder);
    Run(c.keyword, c.args);
    EXPECT_EQ(recorder.log, c.expected);
}

// The numbers fit the cases below: asking for value 3, id 4001 or kind 1 matches, and asking for
// value 4 does not.
const auto withBody = [](Recorder& r) {
    r.hasBody = true;
    r.bodyValue = 3;
    r.bodyId = 4001;
    r.bodyKind = 1;
};

// AtLeast arrives as 1, and the unknown code 5 is passed on unchanged. With no arguments the key
// and label are empty and the numbers are 0, which gives the two spaces after IfCount and the one
// at the end of the line.
INSTANTIATE_TEST_SUITE_P(
    FlagCounts, LabelCallCommands,
    ::testing::Values(
        // The comparison is handed on by number or name; the value service compares and calls.
        Case{"CountEqual", "IfFlagCount", {"Met", "0", "0", "here"}, {}, {"IfCount Met 0 0 here"}},
        Case{"CountAtLeastByName", "IfFlagCount", {"Met", "2", "AtLeast", "here"}, {}, {"IfCount Met 2 1 here"}},
        Case{"CountAtMost", "IfFlagCount", {"Met", "2", "2", "here"}, {}, {"IfCount Met 2 2 here"}},
        Case{"CountUnknownCode", "IfFlagCount", {"Met", "2", "5", "here"}, {}, {"IfCount Met 2 5 here"}},
        Case{"CountMissingArguments", "IfFlagCount", {}, {}, {"IfCount  0 0 "}},
        Case{"Secondary", "IfFlagSecondaryCount", {"Met", "1", "1", "here"}, {}, {"IfSecondary Met 1 1 here"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The label is called only on a yes from the service, and AtMost is handed over as 2. Missing
// arguments read as 0, and the question is still asked.
INSTANTIATE_TEST_SUITE_P(
    Items, LabelCallCommands,
    ::testing::Values(
        Case{"Holds", "IfItemCount", {"10", "2", "1", "got"}, [](Recorder& r) { r.itemHolds = true; },
             {"Held 10 2 1", "Call got"}},
        Case{"DoesNotHold", "IfItemCount", {"10", "2", "AtMost", "got"}, {}, {"Held 10 2 2"}},
        Case{"MissingArguments", "IfItemCount", {}, {}, {"Held 0 0 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The arguments are: whether to check a body, which test, id, value, kind and label. With the
// first one false, the label is called when there is no player. With it true, a value of -1 or an
// id of 0 asks only for a body, so no Value or Id line appears. An unknown test such as 7 asks
// nothing and calls nothing.
INSTANTIATE_TEST_SUITE_P(
    PlayerBody, LabelCallCommands,
    ::testing::Values(
        Case{"NoCheckWithoutPlayer", "IfPlayerBody", {"false", "0", "0", "0", "0", "none"}, {}, {"Call none"}},
        Case{"NoCheckWithBody", "IfPlayerBody", {"false", "0", "0", "0", "0", "none"}, withBody, {}},
        Case{"ValueMatches", "IfPlayerBody", {"true", "BodyValue", "0", "3", "0", "three"}, withBody,
             {"Value 3", "Call three"}},
        Case{"ValueDiffers", "IfPlayerBody", {"true", "0", "0", "4", "0", "four"}, withBody, {"Value 4"}},
        Case{"NegativeValueAsksForABody", "IfPlayerBody", {"true", "0", "0", "-1", "0", "any"}, withBody, {"Call any"}},
        Case{"IdZeroAsksForABody", "IfPlayerBody", {"true", "BodyId", "0", "0", "0", "any"}, withBody, {"Call any"}},
        Case{"IdZeroWithoutPlayer", "IfPlayerBody", {"true", "1", "0", "0", "0", "any"}, {}, {}},
        Case{"IdMatches", "IfPlayerBody", {"true", "1", "4001", "0", "0", "id"}, withBody, {"Id 4001", "Call id"}},
        Case{"KindByName", "IfPlayerBody", {"true", "BodyKind", "0", "0", "Enemy", "kind"}, withBody,
             {"Kind 1", "Call kind"}},
        Case{"KindWithoutPlayer", "IfPlayerBody", {"true", "2", "0", "0", "1", "kind"}, {}, {"Kind 1"}},
        Case{"UnknownTest", "IfPlayerBody", {"true", "7", "0", "0", "0", "x"}, withBody, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mode 0 calls on a no from the registry and mode 1 on a yes; modes 2 and 3 ask the same method
// with its flag off and on. Mode 7 stays silent although the id is both registered and held.
INSTANTIATE_TEST_SUITE_P(
    IdState, LabelCallCommands,
    ::testing::Values(
        Case{"NotRegistered", "IfIdState", {"12", "0", "new"}, {}, {"Registered 12", "Call new"}},
        Case{"Registered", "IfIdState", {"12", "Registered", "old"}, [](Recorder& r) { r.registered = true; },
             {"Registered 12", "Call old"}},
        Case{"Held", "IfIdState", {"12", "2", "held"}, [](Recorder& r) { r.held = true; }, {"Has 12", "Call held"}},
        Case{"HeldAnywhere", "IfIdState", {"12", "3", "held"}, [](Recorder& r) { r.heldAnywhere = true; },
             {"Has 12 anywhere", "Call held"}},
        Case{"UnknownMode", "IfIdState", {"12", "7", "never"}, [](Recorder& r) { r.registered = r.held = true; }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// UnlessFirstStakeStage is the inverted one: the default answer false calls the label, and true
// holds it back. The phase, stake and stage questions leave no line, so only the call itself tells
// their cases apart.
INSTANTIATE_TEST_SUITE_P(
    PhaseAndDice, LabelCallCommands,
    ::testing::Values(
        Case{"PhaseMatches", "IfPhase", {"1", "night"}, [](Recorder& r) { r.phase = 1; }, {"Call night"}},
        Case{"PhaseDiffers", "IfPhase", {"1", "night"}, {}, {}},
        Case{"Affordable", "IfStakeAffordable", {"play"}, [](Recorder& r) { r.affordable = true; }, {"Call play"}},
        Case{"NotAffordable", "IfStakeAffordable", {"play"}, {}, {}},
        Case{"LaterStage", "UnlessFirstStakeStage", {"later"}, {}, {"Call later"}},
        Case{"FirstStage", "UnlessFirstStakeStage", {"later"}, [](Recorder& r) { r.firstStage = true; }, {}},
        Case{"Won", "IfDiceWon", {"win"}, [](Recorder& r) { r.won = true; }, {"EvaluateDiceMatch", "Call win"}},
        Case{"Lost", "IfDiceWon", {"win"}, {}, {"EvaluateDiceMatch"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace label_call_commands_test
}  // namespace orvane
