// The kind-A ground attacks of commands 17 and 20: the two chains, the follow-up out of the sprint
// and the single attacks out of state 54.
#include "src/states/kinda/MovesFixture.h"

#include "states/kinda/attacks/ActionState17_05.h"
#include "states/kinda/attacks/ActionState17_06.h"
#include "states/kinda/attacks/ActionState20_01.h"
#include "states/kinda/attacks/ActionState20_04.h"
#include "states/kinda/ground/ActionState61_01.h"

namespace kindatest {
namespace {

// Each test drives a fresh MovesRig through the kind-A machine, sending commands and stepping
// frames, then reads the state name, the stamina or the motor. A chain step keeps a follow-up
// command and acts on it when its animation finishes, so most tests press early and then wait for
// the state to change. In the table test the last kept press wins: after 17, the presses 17 and
// then 20 in the second step lead to ActionState38_02 and not to ActionState17_06.
TEST(KindAGroundChain, ChainsFollowTheLastCommandPressedDuringEachStep) {
    struct Case {
        // One inner list for each wait, so states holds one entry more than presses: the state
        // entered first, then the state after each wait. An empty list lets the step run out
        // unpressed.
        std::vector<std::vector<int32_t>> presses;  // per step, in order
        std::vector<std::string> states;
    };
    const std::string idle = "KindAIdleState";
    const Case cases[] = {
        {{{17}, {17}, {}}, {"ActionState17_05", "ActionState17_04", "ActionState17_06", idle}},
        {{{17}, {17, 20}}, {"ActionState17_05", "ActionState17_04", "ActionState38_02"}},
        {{{17, 20}}, {"ActionState17_05", "ActionState38_01"}},  // the table leads 20 on from the first step
        {{{20}, {}}, {"ActionState20_04", "ActionState20_03", idle}},
        // Only 20 is kept by the first command-20 step; the second step keeps nothing.
        {{{20, 17}, {17, 20}}, {"ActionState20_04", "ActionState20_03", idle}},
        {{{17}, {17}, {17}}, {"ActionState17_05", "ActionState17_04", "ActionState17_06", idle}},
    };
    for (const Case& c : cases) {
        MovesRig rig;
        // The opening command is derived from the expected first state, so a new case that starts
        // anywhere but ActionState17_05 is opened with 20.
        const int32_t first = c.states.front() == "ActionState17_05" ? 17 : 20;
        rig.Command(first);
        Player::Step();
        std::vector<std::string> visited{rig.Current()};
        for (const auto& presses : c.presses) {
            // Read before the presses go out, so that a command which changes the state at once
            // still counts as leaving this step.
            const std::string step = rig.Current();
            for (const int32_t command : presses) rig.Command(command);
            // The result is not checked here: a step still current after 120 frames is pushed
            // again under its own name, and the comparison below fails on it.
            Player::RunUntil([&] { return rig.Current() != step; }, 120);
            visited.push_back(rig.Current());
        }
        EXPECT_EQ(visited, c.states) << c.states.front() << " " << c.presses.size();
    }
}

// The first two presses are accepted and carry the chain to its third step. The third press is
// kept until animation 52 finishes, is then refused and reset to 0, and only the frame after that
// sends event 0. The two single steps at the end pin this order, so neither can be merged into a
// longer wait.
TEST(KindAGroundChain, ARefusedFollowUpIsClearedAndTheStepEndsNextFrame) {
    MovesRig rig;
    rig.Command(17);
    Player::Step();
    rig.Command(17);
    ASSERT_TRUE(rig.RunTo("ActionState17_04"));
    rig.Command(17);
    ASSERT_TRUE(rig.RunTo("ActionState17_06"));
    rig.Command(17);  // the third step has no transition for 17
    ASSERT_TRUE(rig.RunAnimation(52));
    Player::Step();  // the state sees the finished animation
    ASSERT_EQ(rig.Current(), "ActionState17_06");
    EXPECT_EQ(rig.State<ActionState17_06>().PendingCommand(), 0) << "cleared although refused";
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindAIdleState") << "event 0 on the next frame";
}

// Three different costs show which field each step charged. The drop is taken over the one frame
// in which the state changes, so stamina changes in other frames do not count towards it.
TEST(KindAGroundChain, EachStepChargesItsOwnCostOnEntry) {
    MovesRig rig;
    rig.params->ChainCost17A = 3;
    rig.params->ChainCost17B = 5;
    rig.params->ChainCost17C = 7;
    rig.Machine().InitializeStates();  // the modules take the costs when the states are built
    std::vector<std::pair<std::string, float>> drops;
    // Read before the first command, so the first step's cost of 3 falls between this value and
    // the next reading.
    float last = rig.Stamina();
    std::string state = rig.Current();
    rig.Command(17);
    for (int i = 0; i < 200 && drops.size() < 3; ++i) {
        // Pressing on every frame keeps a follow-up waiting whenever the step ends. Idle is left
        // out so that the opening command is not sent twice.
        if (rig.Current() != "KindAIdleState") rig.Command(17);
        Player::Step();
        if (rig.Current() != state) {
            state = rig.Current();
            // A return to idle updates the tracked state but is no charge, so it adds no entry.
            if (state != "KindAIdleState") drops.emplace_back(state, last - rig.Stamina());
        }
        last = rig.Stamina();
    }
    const std::vector<std::pair<std::string, float>> expected{
        {"ActionState17_05", 3.0f}, {"ActionState17_04", 5.0f}, {"ActionState17_06", 7.0f}};
    EXPECT_EQ(drops, expected);
}

// A finished animation alone does not end a chain starter. While the animator is fading into
// animation 25 the state has to hold, although its own animation has passed its end.
TEST(KindAGroundChain, ChainStartersWaitWhileTheAnimatorFadesIntoTheGuardPoses) {
    for (const int32_t command : {17, 20}) {
        SCOPED_TRACE(command);
        MovesRig rig;
        rig.Command(command);
        Player::Step();
        const int32_t entry = command == 17 ? 49 : 53;
        ASSERT_TRUE(Player::RunUntil([&] { return rig.Playing(entry); }, 10));
        // The five-second fade outlasts the 40 frames stepped below, so layer 0 still reports the
        // entry animation as current, with a normalized time of 1 or more.
        rig.animator->CrossFadeInFixedTime(AnimName(25), 5.0f, 0);
        Player::Step(40);
        ASSERT_GE(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
        EXPECT_EQ(rig.CurrentId(), command) << "finished, but fading into the guard pose";
    }
}

// Sampled on the first step of the 17 chain and on the second step of the 20 chain. The new state
// must be current one frame after the command, without waiting for the animation to end.
TEST(KindAGroundChain, CommandsFortySixAndSixtySevenPassFromEveryStep) {
    for (const int32_t command : {46, 67}) {
        MovesRig rig;
        rig.Command(17);
        Player::Step();
        rig.Command(command);
        Player::Step();
        EXPECT_EQ(rig.Current(), command == 46 ? "ActionState46_03" : "KindAStaggerState") << command;
    }
    MovesRig rig;
    rig.Command(20);
    Player::Step();
    rig.Command(20);
    ASSERT_TRUE(rig.RunTo("ActionState20_03"));
    rig.Command(46);
    Player::Step();
    EXPECT_EQ(rig.Current(), "ActionState46_03");
}

// The follow-up has two ways in. Normally it requests animation 48, takes StopDeceleration and
// clears the move input; if animation 48 is already current and finished, it ends on entry.
TEST(KindAGroundChain, SprintFollowUpPlaysWithTheStopValuesOrEndsOnAFinishedEntry) {
    MovesRig rig;
    rig.Move(1.0f, 0.0f);
    Player::Step();
    rig.character->SetFlag16(true);
    rig.MoveFor(1.0f, 0.0f, 2);
    ASSERT_EQ(rig.Current(), "ActionState61_01");
    rig.Command(20);
    Player::Step();
    ASSERT_EQ(rig.Current(), "ActionState20_01");
    EXPECT_TRUE(rig.Requested(48));
    EXPECT_FLOAT_EQ(rig.motor->DecelerationSetting(), rig.params->StopDeceleration);
    EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
    ASSERT_TRUE(rig.RunTo("KindAIdleState"));

    // Back into the sprint, with animation 48 the finished animator state.
    rig.Move(1.0f, 0.0f);
    Player::Step();
    rig.MoveFor(1.0f, 0.0f, 2);
    ASSERT_EQ(rig.Current(), "ActionState61_01");
    // Starting at normalized time 1 makes the animation finished at once, while the sprint state
    // stays current.
    rig.animator->Play(AnimName(48), 0, 1.0f);
    ASSERT_TRUE(rig.RunAnimation(48, 2));
    rig.Command(20);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindAIdleState") << "ended on entry without playing again";
}

// The reaction decides the attack, not the command: 17 gives ActionState17_01 after reaction 48
// but ActionState17_02 after 47, although both pass through id 54.
TEST(KindAGroundChain, SingleAttacksOutOfStateFiftyFourEndOnTheirAnimation) {
    struct Case {
        int32_t reaction;  // the reaction whose end leads to the state-54 action
        int32_t command;
        std::string state;
        int32_t entry;
    };
    const Case cases[] = {{48, 17, "ActionState17_01", 59}, {50, 20, "ActionState17_01", 59},
                          {47, 17, "ActionState17_02", 58}, {49, 20, "ActionState17_02", 58}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + " " + std::to_string(c.command));
        MovesRig rig;
        ASSERT_TRUE(rig.Enter(c.reaction));
        ASSERT_TRUE(rig.Enter(0));
        ASSERT_EQ(rig.CurrentId(), 54);
        ASSERT_TRUE(rig.Enter(c.command));
        ASSERT_EQ(rig.Current(), c.state);
        EXPECT_TRUE(rig.Requested(c.entry));
        EXPECT_TRUE(rig.motor->UseRootMotion());
        EXPECT_TRUE(rig.RunTo("KindAIdleState"));
    }
}

}  // namespace
}  // namespace kindatest
