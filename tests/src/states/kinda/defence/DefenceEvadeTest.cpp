// The kind-A dodge, backstep, guard and parry, on a machine of the defence states.
#include "src/states/kinda/DefenceFixture.h"

#include "foundation/character/TimedEffectRegistry.h"

namespace kindatest {
namespace {

// Puts the defence states through dodges, backsteps, guards and parries and checks the state,
// velocity, stamina and animation that result. Each test builds its own rigs inside the scene held
// here, sets input or stamina first, and then calls Enter, since the states read those values on
// entry. Entry effects such as the launch and the stamina cost are checked straight after Enter,
// while commands are sent through the character and take effect in the next Player::Step. Rigs
// face +x unless their second argument is false, which decides what counts as forward and back.
class DefenceEvade : public ::testing::Test {
protected:
    DefenceScene scene;
};

// One move input on the ground plane and the number of the animation the dodge has to play for it.
struct DodgeCase {
    float x;
    float z;
    int animation;
};

TEST_F(DefenceEvade, DodgeAnimationAndLaunchFollowTheDesiredVelocity) {
    // The rows close in on the limit between a depth dodge and a sideways one. With z at 1, an x
    // of 0.333 still gives 14, and 0.34 already gives 13. The sign of z picks 14 or 15, and no
    // input at all falls to 13.
    const DodgeCase cases[] = {{0.0f, 1.0f, 14},  {0.333f, 1.0f, 14}, {-0.333f, -1.0f, 15}, {0.34f, 1.0f, 13},
                               {-0.34f, -1.0f, 13}, {1.0f, 0.0f, 13},   {0.0f, 0.0f, 13}};
    for (const DodgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        DefenceRig rig;
        // The input has to be in place before Enter, because the dodge takes its direction on
        // entry and then clears the motor's input, as the zero check below shows.
        rig.motor->SetMoveInput(Vector3(c.x, 0.0f, c.z));
        ASSERT_TRUE(rig.Enter(13));
        ASSERT_TRUE(rig.In<KindARollState>());
        EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
        // The expected direction comes from the case, as the motor's own input is already zero
        // here. The row without input is expected to give no velocity on either axis.
        const Vector3 n = Vector3(c.x, 0.0f, c.z).normalized();
        const float speed = 8.0f + 1.0f;  // DodgeSpeed + OffsetA
        EXPECT_NEAR(rig.Velocity().x, n.x * speed, 1e-4f);
        // Depth is launched at twice the speed: an input of (0, 1) gives z = 2 x 1 x 9 = 18, while
        // (1, 0) gives x = 9.
        EXPECT_NEAR(rig.Velocity().z, 2.0f * n.z * speed, 1e-4f);
        EXPECT_FLOAT_EQ(rig.stamina->CurrentValue(), 80.0f);  // the defend cost
        // The animation is looked at one frame later, unlike the velocity and the stamina, which
        // already hold right after Enter.
        Player::Step();
        EXPECT_TRUE(rig.Playing(c.animation));
    }
}

TEST_F(DefenceEvade, WithoutInputTheDodgeKeepsTheGroundVelocityAndTheBackstepGoesStraightBack) {
    DefenceRig dodge;
    // The rigidbody and the character body get different velocities so that the result shows which
    // one the dodge keeps. The expected (2, 0, 0.5) is the body's, and the upward 5 of the
    // rigidbody must not survive.
    dodge.root->GetComponent<Rigidbody>()->set_velocity(Vector3(0.0f, 5.0f, 3.0f));
    dodge.body->SetGroundVelocity(Vector3(2.0f, 0.0f, 0.5f));
    ASSERT_TRUE(dodge.Enter(13));
    EXPECT_EQ(dodge.Velocity(), Vector3(2.0f, 0.0f, 0.5f));

    DefenceRig back(0.0f, false);
    ASSERT_TRUE(back.Enter(14));
    ASSERT_TRUE(back.In<ActionState14_01>());
    EXPECT_NEAR(back.Velocity().x, 8.0f, 1e-4f);  // facing -x: back is +x at BackDodgeSpeed + OffsetB
    EXPECT_NEAR(back.Velocity().z, 0.0f, 1e-4f);
    Player::Step();
    EXPECT_TRUE(back.Playing(16));
}

TEST_F(DefenceEvade, ExhaustedStaminaEndsTheDodgeAtOnceAfterPaying) {
    DefenceRig rig;
    // Only the depleted flag is set and the value stays at 100, so the 80 at the end shows that
    // the cost of 20 is charged even when the dodge cannot go on.
    rig.stamina->SetDepleted(true);
    ASSERT_TRUE(rig.Enter(13));
    // The end state may already have passed on to the idle state within Enter, so both are
    // accepted here. After one more frame only the idle state is right.
    EXPECT_TRUE(rig.In<KindADodgeEndState>() || rig.In<DefenceIdle>());
    Player::Step();
    EXPECT_TRUE(rig.In<DefenceIdle>());
    EXPECT_FLOAT_EQ(rig.stamina->CurrentValue(), 80.0f);
}

TEST_F(DefenceEvade, CommandsPassOnlyAfterTheCancelSignalAndTheBackstepTurnsDepthIntoADodge) {
    DefenceRig rig;
    ASSERT_TRUE(rig.Enter(14));
    // The depth input stays held from here on. The command sent with it comes too early and must
    // not be carried over to the time when the window opens.
    rig.character->ReceiveMoveInput(Vector2(0.0f, 1.0f));
    rig.character->ReceiveCommand(17);
    Player::Step();
    EXPECT_TRUE(rig.In<ActionState14_01>());  // the window is still closed
    ASSERT_TRUE(rig.StepTo(16, 0.45f));
    ASSERT_TRUE(rig.State<ActionState14_01>().CancelOpen());
    // Only the command is sent again. The depth input from the start is still held, and it turns
    // the backstep into the roll.
    rig.character->ReceiveCommand(17);
    Player::Step();
    EXPECT_TRUE(rig.In<KindARollState>());  // the depth input won over the command

    DefenceRig against;
    ASSERT_TRUE(against.Enter(13));
    ASSERT_TRUE(against.StepTo(13, 0.45f));
    // The rig faces +x, so a stick at x = -1 points against its facing, and the same command 17
    // now leads to the backstep.
    against.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    against.character->ReceiveCommand(17);
    Player::Step();
    EXPECT_TRUE(against.In<ActionState14_01>());  // input against the facing: the backstep
}

// The first pass leaves the registry out and expects command 22 to reach its state; the second has
// key -1 present and expects the command to be dropped.
TEST_F(DefenceEvade, Command22IsDroppedOnlyWhileTheTimedEffectsHoldKeyMinusOne) {
    for (const bool registry : {false, true}) {
        SCOPED_TRACE(registry);
        DefenceRig rig;
        if (registry) {
            rig.status->TimedEffects = rig.root->AddComponent<TimedEffectRegistry>();
            // Indexing inserts the key with a default entry. Nothing is written into the entry, so
            // its presence alone has to be enough to drop the command.
            rig.status->TimedEffects->SingleEffects[-1];
        }
        ASSERT_TRUE(rig.Enter(13));
        ASSERT_TRUE(rig.StepTo(13, 0.45f));
        rig.character->ReceiveCommand(22);
        Player::Step();
        EXPECT_EQ(rig.In<Standin<22>>(), !registry);
    }
}

TEST_F(DefenceEvade, TheDodgeEndsWithItsAnimationAndLeavesTheHeldDirection) {
    DefenceRig rig;
    ASSERT_TRUE(rig.Enter(13));
    // This input arrives during the dodge, after the entry has cleared the motor. The motor must
    // hold it once the idle state is reached, with the stick's y as depth: (0.5, -0.25) becomes
    // (0.5, 0, -0.25).
    rig.character->ReceiveMoveInput(Vector2(0.5f, -0.25f));
    ASSERT_TRUE(Player::RunUntil([&] { return rig.In<DefenceIdle>(); }, 120));
    EXPECT_EQ(rig.motor->MoveInput(), Vector3(0.5f, 0.0f, -0.25f));
    EXPECT_FALSE(rig.character->Flag11());
}

TEST_F(DefenceEvade, ADodgeEnteredOverItsFinishedAnimationPlaysItAgainBeforeEnding) {
    DefenceRig rig;
    ASSERT_TRUE(rig.Enter(13));
    ASSERT_TRUE(Player::RunUntil([&] { return rig.In<DefenceIdle>(); }, 120));
    // The idle state leaves animation 13 standing at its end, so the next dodge starts while the
    // animator still reports a finished 13. A dodge that trusted that time would end at once.
    ASSERT_TRUE(rig.Playing(13));
    ASSERT_GE(rig.Info().normalizedTime(), 1.0f);
    ASSERT_TRUE(rig.Enter(13));
    EXPECT_TRUE(rig.In<KindARollState>());
    // Five frames are enough for a dodge that read the old finished play to have left. Still being
    // in the roll shows that it waits for its own play.
    Player::Step(5);
    EXPECT_TRUE(rig.In<KindARollState>());
    EXPECT_TRUE(Player::RunUntil([&] { return rig.In<DefenceIdle>(); }, 60));
}

TEST_F(DefenceEvade, ADodgeOutOfTheGuardWaivesTheNextGuardCost) {
    DefenceRig rig(0.0f, true, false, [](DefenceRig& r) { r.params->SprintCostPerFrame = 0.0f; });  // one-time costs only
    rig.character->SetCommandLatch(true);
    ASSERT_TRUE(rig.Enter(64));
    ASSERT_TRUE(rig.In<KindAGuardState>());
    EXPECT_FLOAT_EQ(rig.stamina->CurrentValue(), 95.0f);
    rig.character->ReceiveCommand(13);  // the guard turns 13 into the backstep
    Player::Step();
    ASSERT_TRUE(rig.In<ActionState14_01>());
    // Leaving the guard by a dodge sets the flag. The guard entry costs 5 and the dodge 20, so the
    // stamina goes from 100 to 95 and then to 75.
    EXPECT_TRUE(rig.character->Flag11());
    EXPECT_FLOAT_EQ(rig.stamina->CurrentValue(), 75.0f);
    // The roll ends in the guard while the guard is held, the flag kept for the guard to use.
    ASSERT_TRUE(Player::RunUntil([&] { return rig.In<KindAGuardState>(); }, 120));
    // Charging the guard again would give 70. The value stays at 75 because the flag waives the 5,
    // and the flag is cleared by the time the guard is up, so the waiver does not stay on.
    EXPECT_FLOAT_EQ(rig.stamina->CurrentValue(), 75.0f);
    EXPECT_FALSE(rig.character->Flag11());
}

TEST_F(DefenceEvade, TheGuardCostsByFrameAndLeavesWhenReleased) {
    DefenceRig rig;
    rig.character->SetCommandLatch(true);
    ASSERT_TRUE(rig.Enter(64));
    EXPECT_FLOAT_EQ(rig.stamina->CurrentValue(), 100.0f - 2.0f - 5.0f);  // 0.25 x 8 once, and the guard cost
    Player::Step(10);
    EXPECT_NEAR(rig.stamina->CurrentValue(), 93.0f - 10 * 2.0f, 1e-3f);  // 0.25 x 8 x 60 per second
    EXPECT_TRUE(rig.character->IsMoving());
    rig.character->SetCommandLatch(false);
    Player::Step(2);
    EXPECT_TRUE(rig.In<DefenceIdle>());
    EXPECT_FALSE(rig.character->IsMoving());
}

// A stick direction and whether the guard must answer it with the backstep; otherwise the roll is
// expected.
struct StickCase {
    Vector2 input;
    bool back;
};

TEST_F(DefenceEvade, TheGuardTurnsAFreshStickPressIntoADodgeOrBackstepOnlyAfterARelease) {
    // The rig faces +x, so only directions that lean clearly to -x give the backstep. With depth
    // at full, x = -0.5 is enough and x = -0.2 still rolls.
    const StickCase cases[] = {{{-1.0f, 0.0f}, true}, {{1.0f, 0.0f}, false}, {{0.0f, 1.0f}, false},
                               {{-0.2f, -1.0f}, false}, {{-0.5f, 1.0f}, true}};
    for (const StickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << ", " << c.input.y);
        DefenceRig rig;
        rig.character->SetCommandLatch(true);
        rig.motor->SetMoveInput(Vector3(c.input.x, 0.0f, c.input.y));  // held from the start
        ASSERT_TRUE(rig.Enter(64));
        EXPECT_FALSE(rig.State<KindAGuardState>().EnteredStill());
        // The same direction was already held on entry, so reporting it again is no fresh press
        // and the guard stays up.
        rig.character->ReceiveMoveInput(c.input);
        Player::Step();
        ASSERT_TRUE(rig.In<KindAGuardState>());
        // The release and the new press come within one frame, with no step between them. The
        // release has to count all the same, so it cannot depend on the stick being looked at once
        // per frame.
        rig.character->ReceiveMoveInput(Vector2::zero());
        rig.character->ReceiveMoveInput(c.input);
        Player::Step();
        EXPECT_TRUE(c.back ? rig.In<ActionState14_01>() : rig.In<KindARollState>());
    }
}

TEST_F(DefenceEvade, TheParryAnswersAParryableHitAndResolvesAnyOther) {
    DefenceRig rig;
    DefenceRig attacker(2.0f, false);
    // All three components differ, so the check at the end shows which of them the parry puts
    // back.
    rig.motor->SetMoveInput(Vector3(0.5f, 0.75f, 0.25f));
    ASSERT_TRUE(rig.Enter(ParryEvent));
    ASSERT_TRUE(rig.In<KindAParryState>());
    EXPECT_FLOAT_EQ(rig.animator->speed(), 1.5f);
    EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());

    Deliver(rig, MakeHit(attacker, {.parryable = true}));
    // The attacker receives command 46 during the delivery itself, before any frame has passed.
    EXPECT_EQ(attacker.character->commands, std::vector<int32_t>{46});
    Player::Step();
    EXPECT_TRUE(rig.In<KindAParryState>());  // started again
    // The restart must set the speed anew and not multiply it: it stays at 1.5 and does not become
    // 2.25.
    EXPECT_FLOAT_EQ(rig.animator->speed(), 1.5f);

    ASSERT_TRUE(Player::RunUntil([&] { return rig.In<DefenceIdle>(); }, 120));
    EXPECT_FLOAT_EQ(rig.animator->speed(), 1.0f);
    // The input cleared on entry comes back when the parry ends, with z dropped to 0, and it also
    // has to survive the restart in between.
    EXPECT_EQ(rig.motor->MoveInput(), Vector3(0.5f, 0.75f, 0.0f));

    DefenceRig fresh;
    ASSERT_TRUE(fresh.Enter(ParryEvent));
    Deliver(fresh, MakeHit(attacker, {.parryable = false}));
    Player::Step();
    EXPECT_TRUE(fresh.In<Standin<42>>());
    // The one command is still the 46 from the first parry, so the hit that could not be parried
    // sent the attacker nothing.
    EXPECT_EQ(attacker.character->commands.size(), 1u);
}

}  // namespace
}  // namespace kindatest
