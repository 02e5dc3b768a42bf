/*
 * Checks the transition tables of the kind-A state machine, and the walks they allow, for
 * different kinds and variants. Some tests build extra machines on one rig's character and read
 * their tables without ever running them. Others run the rig's own machine: one update enters the
 * start state, then Step sends an event and updates again. Building goes from the common,
 * any-state and per-kind tables to the choice of the start state, and the last test pins down that
 * order by taking away what the stages need.
 */
#include "KindAFixture.h"

#include "states/kinda/ground/ActionState10_01.h"
#include "states/kinda/ground/ActionState11_01.h"
#include "states/kinda/skills/state22/ActionState22_08.h"
#include "states/kinda/skills/state23/ActionState23_12.h"
#include "states/kinda/specials/ActionState26_04.h"
#include "states/kinda/specials/ActionState26_05.h"
#include "states/kinda/specials/ActionState29_02.h"
#include "states/kinda/specials/ActionState29_03.h"
#include "states/kinda/specials/ActionState29_04.h"
#include "states/kinda/specials/ActionState29_05.h"
#include "states/kinda/defence/KindAGuardState.h"
#include "states/kinda/ground/KindAIdleState.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace kindatest {
namespace {

class KindATransitionsTest : public ::testing::Test {
protected:
    // The tests create their rigs in their own bodies, so the reset here comes before any
    // character exists.
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
    }

    // A new machine of the rig's character built for the kind and variant.
    static std::unique_ptr<KindACharacter::Machine> Build(KindARig& rig, int32_t kind, int32_t variant) {
        auto machine = std::make_unique<KindACharacter::Machine>(rig.character.get());
        // Kind and variant are fields of the character that the build reads, so they must be set
        // before it. They stay set afterwards, and the next Build overwrites them.
        rig.character->KindCode = kind;
        rig.character->SetConfigNumber(variant);
        rig.character->BuildStateMachine(*machine, false);
        return machine;
    }
};

// A status without start flags: a restored character starts in the per-kind hub.
void WithStatus(KindARig&) { RegisterStatus(KindARig::DefaultId); }

// The common table (120) and the any-state hit reactions (12) come with every kind and variant.
constexpr size_t CommonAndAnyState = 132;

// The expected total is the shared 132 plus the per-kind count: kind 1 in variant 4 gives 132 +
// 431 = 563. Kinds 0, 6, 7, 8 and 22 have the same 354 in every variant.
TEST_F(KindATransitionsTest, EveryKindAndVariantRegistersItsTableWithNoPairTwice) {
    // Registrations of the per-kind table: variants 1-3, 4, 5, any other.
    struct Row {
        int32_t kind;
        std::array<size_t, 4> counts;
    };
    const Row rows[] = {{1, {432, 431, 422, 422}},  {2, {439, 438, 439, 429}},  {3, {439, 438, 439, 429}},
                        {4, {439, 438, 439, 429}},  {5, {431, 430, 421, 421}},  {9, {445, 444, 435, 435}},
                        {10, {458, 457, 448, 448}}, {11, {449, 448, 439, 439}}, {12, {445, 444, 435, 435}},
                        {13, {470, 469, 460, 460}}, {14, {432, 431, 422, 422}}, {15, {432, 431, 422, 422}},
                        {16, {444, 443, 434, 434}}, {17, {432, 431, 422, 422}}, {18, {445, 444, 435, 435}},
                        {19, {471, 470, 461, 461}}, {20, {444, 443, 434, 434}}, {21, {432, 431, 422, 422}},
                        {0, {354, 354, 354, 354}},  {6, {354, 354, 354, 354}},  {7, {354, 354, 354, 354}},
                        {8, {354, 354, 354, 354}},  {22, {354, 354, 354, 354}}};
    KindARig rig(1, 1);
    for (const Row& row : rows) {
        // Variants 0 and 6 lie just outside the range 1 to 5 and must fall into the last column,
        // not fail.
        for (int32_t variant : {0, 1, 2, 3, 4, 5, 6}) {
            const size_t expected = variant >= 1 && variant <= 3 ? row.counts[0]
                                    : variant == 4             ? row.counts[1]
                                    : variant == 5             ? row.counts[2]
                                                               : row.counts[3];
            // A pair registered twice would throw here.
            const auto machine = Build(rig, row.kind, variant);
            EXPECT_EQ(Registrations(*machine), CommonAndAnyState + expected)
                << "kind " << row.kind << " variant " << variant;
        }
    }
}

// Looks targets up in the tables without running a machine. The variant matters as well as the
// kind: for kind 1, event 29 leads from the hub to ActionState22_08 in variant 1 but to
// ActionState29_05 in variant 4.
TEST_F(KindATransitionsTest, BlocksRouteTheirEventsToTheStatesOfTheKind) {
    KindARig rig(1, 1);
    struct Case {
        int32_t kind, variant, event;
        std::string target;  // from the per-kind hub
    };
    for (const Case& c : {Case{12, 1, 24, "ActionState23_12"}, Case{19, 1, 23, "ActionState29_04"},
                          Case{19, 1, 28, "ActionState29_03"}, Case{1, 1, 29, "ActionState22_08"},
                          Case{1, 4, 29, "ActionState29_05"}, Case{5, 5, 29, ""}, Case{2, 5, 29, "ActionState25_03"},
                          Case{7, 1, 22, ""}, Case{11, 1, 26, "ActionState26_04"}}) {
        const auto machine = Build(rig, c.kind, c.variant);
        // An empty name means that the event has no transition there, as for event 22 in kind 7.
        // TargetOf gives the same answer when the machine has no state of the class.
        EXPECT_EQ(TargetOf<KindAIdleState>(*machine, c.event), c.target)
            << "kind " << c.kind << " variant " << c.variant << " event " << c.event;
    }
    // The machine is a temporary that lives until the end of the statement. That is long enough,
    // because TargetOf returns the name as a string of its own.
    EXPECT_EQ(TargetOf<KindAGuardState>(*Build(rig, 1, 1), 29), "ActionState22_08");
    EXPECT_EQ(TargetOf<ActionState29_05>(*Build(rig, 1, 1), 46), "ActionState46_03");
    EXPECT_EQ(TargetOf<ActionState29_02>(*Build(rig, 5, 1), 46), "") << "the special state of kind 5 has no 46";
}

// Without a status the start is KindADefaultState, restored or not. With one, KeepsPosition wins
// over the other two flags and also makes the character selectable; failing that, either
// ScriptFlag or the restored flag leads to KindAIdleState.
TEST_F(KindATransitionsTest, TheStartStateFollowsTheStatusAndTheRestoredFlag) {
    struct Case {
        bool hasStatus, flag77, flag9, restored;
        std::string start;
        bool selectable;
    };
    for (const Case& c : {Case{false, false, false, false, "KindADefaultState", false},
                          Case{false, false, false, true, "KindADefaultState", false},
                          Case{true, true, true, false, "KindADownedFrontState", true},
                          Case{true, true, false, true, "KindADownedFrontState", true},
                          Case{true, false, true, false, "KindAIdleState", false},
                          Case{true, false, false, true, "KindAIdleState", false},
                          Case{true, false, false, false, "KindADefaultState", false}}) {
        // Every round uses the same character id, so a status left from the round before would
        // spoil the cases that expect none.
        CharacterStatusRegistry::Instance()->Clear();
        // The callback runs just before the character's Setup, so the status is already registered
        // when the start state is chosen.
        KindARig rig(3, 1, c.restored, [&c](KindARig&) {
            if (!c.hasStatus) return;
            auto status = RegisterStatus(KindARig::DefaultId);
            status->KeepsPosition = c.flag77;
            status->ScriptFlag = c.flag9;
        });
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), c.start) << c.hasStatus << c.flag77 << c.flag9 << c.restored;
        EXPECT_EQ(rig.character->Selectable(), c.selectable);
    }
}

// Event numbers are not state ids: event 9 from state 0 enters passage state 10, and event 0
// leaves it for state 9, which is KindAIdleState. The way back goes through state 11 to state 0.
TEST_F(KindATransitionsTest, EventNineCrossesBetweenTheTwoHubsThroughThePassageStates) {
    KindARig rig(1, 1);
    rig.Machine().Update();
    std::vector<int32_t> ids{rig.character->CurrentStateId()};
    for (int32_t event : {9, 0, 9, 0}) {
        EXPECT_TRUE(rig.Step(event));
        ids.push_back(rig.character->CurrentStateId());
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 10, 9, 11, 0}));
    EXPECT_EQ(rig.Current(), "KindADefaultState");
}

TEST_F(KindATransitionsTest, SelfTransitionsLeaveAndEnterTheStateAgain) {
    // Restored and with a status that has no flags set, the character starts in KindAIdleState,
    // from where event 26 leads on.
    KindARig rig(11, 1, true, WithStatus);
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindAIdleState");
    EXPECT_TRUE(rig.Step(26));
    EXPECT_EQ(rig.Current(), "ActionState26_04");
    EXPECT_TRUE(rig.Step(26));
    EXPECT_EQ(rig.Current(), "ActionState26_05");
    // The state's name is the same before and after a self-transition, so it cannot show that one
    // happened. Leaving a state writes its id here, so the -1 turns into 26 if the state was
    // really left.
    rig.character->SetPreviousStateId(-1);
    EXPECT_TRUE(rig.Step(26)) << "kind 11 repeats its follow-up";
    EXPECT_EQ(rig.Current(), "ActionState26_05");
    EXPECT_EQ(rig.character->PreviousStateId(), 26) << "it was left";

    KindARig loop(1, 1);
    loop.Machine().Update();
    // Event 51 and then event 0 bring the machine into the loop state, whose id is 51; event 71 is
    // its transition to itself.
    EXPECT_TRUE(loop.Step(51));
    EXPECT_TRUE(loop.Step(0));
    ASSERT_EQ(loop.Current(), "KindATimedLoopState");
    loop.character->SetPreviousStateId(-1);
    EXPECT_TRUE(loop.Step(71));
    EXPECT_EQ(loop.Current(), "KindATimedLoopState");
    EXPECT_EQ(loop.character->PreviousStateId(), 51);
}

TEST_F(KindATransitionsTest, InVariantFourEventTwentyNineLeadsFromTheHubButNotFromTheGuard) {
    KindARig rig(1, 4, true, WithStatus);
    rig.Machine().Update();
    EXPECT_TRUE(rig.Step(29));
    EXPECT_EQ(rig.Current(), "ActionState29_05");
    // Ends the special state, so that event 64 can lead into the guard.
    EXPECT_TRUE(rig.Step(0));
    rig.character->SetCommandLatch(true);  // the guard lasts while its input is held
    EXPECT_TRUE(rig.Step(64));
    ASSERT_EQ(rig.Current(), "KindAGuardState");
    // SendEvent answers false for an event the current state has no transition for, and the state
    // stays. In variant 1 the guard does have one, to ActionState22_08.
    EXPECT_FALSE(rig.Step(29));
    EXPECT_EQ(rig.Current(), "KindAGuardState");
}

// A kind whose table operations register nothing.
class NoTables : public TestKindA {
protected:
    // Both operations are virtual and the build calls them on the character, so empty versions
    // drop the 120 common transitions and the per-kind ones. The 12 any-state transitions are
    // registered elsewhere and remain.
    void CommonTransitions(Machine&) override {}
    void BuildTransitions(Machine&) override {}
};

TEST_F(KindATransitionsTest, TheTablesAreTheCharactersOwnOperations) {
    KindARig rig(1, 1);
    auto object = GameObject::Create("Plain");
    auto plain = object->AddComponent<NoTables>();
    // This character never went through Setup, so it borrows the two parts the build cannot do
    // without.
    plain->Link = rig.link;
    plain->Components = rig.character->Components;
    KindACharacter::Machine machine(plain.get());
    plain->BuildStateMachine(machine, false);
    EXPECT_EQ(Registrations(machine), 12u) << "only the any-state transitions";
}

TEST_F(KindATransitionsTest, SetUpFailsWithoutTheLinkBeforeAnyTransitionAndWithoutPartsBeforeTheStart) {
    KindARig rig(1, 1);
    rig.character->Link = {};
    // The component goes as well as the reference to it, so the link cannot be had either way.
    Object::DestroyImmediate(rig.link.get());
    KindACharacter::Machine bare(rig.character.get());
    EXPECT_THROW(rig.character->BuildStateMachine(bare, false), NullReferenceException);
    EXPECT_TRUE(bare.States().empty());

    KindARig other(1, 1);
    // The components are needed later than the link: the build gets through 132 + 432 = 564
    // registrations and fails only at the start state, which leaves a machine that cannot be
    // updated.
    other.character->Components.reset();
    KindACharacter::Machine machine(other.character.get());
    EXPECT_THROW(other.character->BuildStateMachine(machine, false), NullReferenceException);
    EXPECT_EQ(Registrations(machine), CommonAndAnyState + 432) << "the tables are complete";
    EXPECT_THROW(machine.Update(), std::logic_error) << "no start state";
}

}  // namespace
}  // namespace kindatest
