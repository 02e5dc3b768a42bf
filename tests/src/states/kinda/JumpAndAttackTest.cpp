// The kind-A jump cycle, the landings and the air and ground attacks.
#include "GroundFixture.h"

#include "states/kinda/attacks/KindACommonAirAttackState.h"
#include "states/kinda/ground/KindARecoveryLandState.h"

namespace kindatest {
namespace {



// Take-off out of the default state, then on to the airborne state.
void Airborne(const GroundRig& rig) {
    // A command only takes effect on the following step. The ASSERTs below return from this helper
    // alone, so after a failure the calling test carries on with a rig that is not airborne.
    rig.Command(12);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAJumpTakeoffState");
    ASSERT_TRUE(Player::RunUntil([&] { return rig.Current() == "KindAState_a8"; }, 120));
}

TEST(KindAJump, TakeoffForwardsCommandsOnlyAfterItsFirstUpdate) {
    GroundRig rig;
    ASSERT_TRUE(rig.Enter(12));
    ASSERT_EQ(rig.Current(), "KindAJumpTakeoffState");
    EXPECT_TRUE(rig.Requested(7));
    // Clears what entering the state has recorded, so that Accepted reports only the command sent
    // next, or -1 if it was refused.
    Forget(rig);
    rig.Command(17);
    EXPECT_EQ(Accepted(rig), -1) << "the hold flag is not set before the first update";
    Player::Step();
    EXPECT_TRUE(rig.motor->JumpButtonHeld());
    const float held = rig.motor->JumpButtonHeldTime();
    Player::Step();
    EXPECT_GT(rig.motor->JumpButtonHeldTime(), held) << "the hold gathers time every update";
    rig.Command(17);
    EXPECT_EQ(Accepted(rig), 17);
}

// This rig's other table answers command 12 with KindAJumpState instead of the take-off state.
// Before its first update the hit reaction 42 passes and the attack 17 is dropped, each tried on a
// new rig so that one result cannot affect the other.
TEST(KindAJump, MainTableTakeoffPassesOnlyHitReactionsBeforeItsFirstUpdate) {
    for (const int32_t command : {42, 17}) {
        GroundRig rig(true, true);
        ASSERT_TRUE(rig.Enter(12));
        ASSERT_EQ(rig.Current(), "KindAJumpState");
        Forget(rig);
        rig.Command(command);
        EXPECT_EQ(Accepted(rig), command == 42 ? 42 : -1) << command;
    }
    GroundRig rig(true, true);
    ASSERT_TRUE(rig.Enter(12));
    Player::Step();
    rig.Exhaust();
    Forget(rig);
    rig.Command(20);
    EXPECT_EQ(Accepted(rig), -1) << "no air attack while exhausted";
    rig.Command(15);
    EXPECT_EQ(Accepted(rig), 15) << "the air turn still passes";
}

// The distance must be strictly greater than the configured height: at a distance of 2, heights of
// 2 and 3 refuse the attack and 1.99 lets it through.
TEST(KindAJump, AirAttackIsRefusedAtTheAirActionHeightAndWithoutGround) {
    GroundRig rig;
    auto floor = Floor(2.0f);
    Airborne(rig);
    // The measured value is reused in the cases below, because a literal 2.0 could miss the exact
    // tie by a rounding error.
    const float distance = rig.character->GetGroundDistance();
    ASSERT_NEAR(distance, 2.0f, 1e-3f);
    struct Case {
        float height;
        int32_t accepted;
    };
    for (const Case c : {Case{distance, -1}, Case{distance + 1.0f, -1}, Case{distance - 0.01f, 17}}) {
        rig.params->AirCommandMinHeight = c.height;
        Forget(rig);
        rig.Command(17);
        EXPECT_EQ(Accepted(rig), c.accepted) << "air-action height " << c.height;
        if (c.accepted >= 0) break;
    }
    GroundRig high;
    Airborne(high);
    Object::DestroyImmediate(floor.get());
    Player::Step();
    ASSERT_FLOAT_EQ(high.character->GetGroundDistance(), 0.0f);
    // A missing floor is not refused as such; it just reads as 0. With the height at -1 the
    // comparison 0 > -1 holds and 20 passes, while the default height of the last rig drops the
    // same command.
    high.params->AirCommandMinHeight = -1.0f;
    Forget(high);
    high.Command(20);
    EXPECT_EQ(Accepted(high), 20) << "no ground reads as distance 0";
    GroundRig none;
    Airborne(none);
    Forget(none);
    none.Command(20);
    EXPECT_EQ(Accepted(none), -1) << "no ground within reach: dropped";
}

TEST(KindAJump, AirborneSteersAndLandsOnTheFirstGroundedUpdate) {
    GroundRig rig;
    Airborne(rig);
    // Each axis is scaled by the air speed on its own. The input (0.5, -1) is longer than 1 and
    // still arrives neither normalised nor clamped.
    rig.Move(0.5f, -1.0f);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, 0.5f * rig.params->AirMoveSpeed);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().z, -rig.params->AirMoveSpeed);
    // Checks that the button is still held in the air, so that its release below can be put down
    // to the landing.
    ASSERT_TRUE(rig.motor->JumpButtonHeld());
    rig.Ground(true);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindAJumpLandState");
    EXPECT_FALSE(rig.motor->JumpButtonHeld());
    EXPECT_TRUE(rig.Requested(9));
    EXPECT_TRUE(Vector3::zero() == rig.motor->MoveInput());
    rig.Move(0.0f, 1.0f);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindAMoveState") << "move input leaves the landing at once";
}

// Without move input nothing cuts the landing short, so it leaves for the default state by itself,
// here within 120 frames.
TEST(KindAJump, LandingEndsWithItsAnimation) {
    GroundRig rig;
    Airborne(rig);
    rig.Ground(true);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAJumpLandState");
    EXPECT_TRUE(Player::RunUntil([&] { return rig.Current() == "KindADefaultState"; }, 120));
}

TEST(KindAAttack, AirAttackSteersAndWaitsForTheGroundAfterItsAnimation) {
    GroundRig rig;
    // The floor gives the airborne rig a ground distance of 3, enough for command 17 to pass the
    // height check. The rig still counts as airborne until Ground(true) is called.
    auto floor = Floor(3.0f);
    Airborne(rig);
    rig.Command(17);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAAirAttackState");
    EXPECT_TRUE(rig.Requested(40));
    rig.Move(1.0f, 0.5f);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->AirMoveSpeed);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().z, 0.5f * rig.params->AirMoveSpeed);
    rig.Move(0.0f, 0.0f);
    EXPECT_TRUE(Vector3::zero() == rig.motor->MoveInput()) << "zero input writes zero";
    // Runs the attack animation past its end, so that only the missing ground can be holding the
    // state. Leaving takes both: a finished animation and a grounded update.
    Player::Step(60);
    ASSERT_TRUE(rig.Playing(40));
    ASSERT_GE(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
    EXPECT_EQ(rig.Current(), "KindAAirAttackState") << "finished in the air: waits";
    rig.Move(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->AirMoveSpeed) << "still steering";
    rig.Ground(true);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindACommonLandState");
    EXPECT_TRUE(Vector3::zero() == rig.motor->MoveInput());
    EXPECT_TRUE(rig.Requested(41));
}

TEST(KindAAttack, GroundAttackTakesOnlyTheControlSwitch) {
    GroundRig rig;
    rig.Command(17);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAGroundAttackState");
    EXPECT_TRUE(rig.motor->UseRootMotion());
    Forget(rig);
    rig.Command(17);
    // Accepted is read once for both commands, so -1 means that neither 17 nor 20 got through.
    rig.Command(20);
    EXPECT_EQ(Accepted(rig), -1);
    rig.Command(58);
    EXPECT_EQ(Accepted(rig), 58);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindASwitchWaitPoseState");
    // Root motion is switched on by the attack and must be off again once it is left, even when
    // command 58 cuts the attack short.
    EXPECT_FALSE(rig.motor->UseRootMotion());
}

TEST(KindAAttack, CommonAirAttackWalksWhenTheStickIsHeldAtItsEnd) {
    for (const bool held : {true, false}) {
        GroundRig rig;
        // With this flag set and the stick held, two updates bring the rig to the sprint. Command
        // 17 from there starts the common air attack, not the ground attack it starts from the
        // default state.
        rig.character->SetFlag16(true);
        rig.Move(1.0f, 0.0f);
        Player::Step();
        rig.Move(1.0f, 0.0f);
        Player::Step();
        ASSERT_EQ(rig.Current(), "KindASprintState");
        rig.Command(17);
        Player::Step();
        ASSERT_EQ(rig.Current(), "KindACommonAirAttackState");
        // Flag and stick are changed while the attack is running, so the exit depends on the stick
        // as it is at the end and not as it was at the start.
        rig.character->SetFlag16(false);
        rig.Move(held ? 1.0f : 0.0f, 0.0f);
        ASSERT_TRUE(Player::RunUntil([&] { return rig.Current() != "KindACommonAirAttackState"; }, 120));
        EXPECT_EQ(rig.Current(), held ? "KindAMoveState" : "KindADefaultState");
    }
}

TEST(KindAJump, RecoveryLandingWaitsForTheGround) {
    GroundRig rig(true, true);
    // The recovery landing is entered by 69 out of the reaction 47, so both steps are needed to
    // set it up.
    ASSERT_TRUE(rig.Enter(47));
    ASSERT_TRUE(rig.Enter(69));
    ASSERT_EQ(rig.Current(), "KindARecoveryLandState");
    Player::Step(60);
    ASSERT_TRUE(rig.Playing(34));
    EXPECT_EQ(rig.Current(), "KindARecoveryLandState") << "the animation ended in the air";
    // The cast to a reference throws std::bad_cast if another state is current, so the check on
    // Landed cannot run against the wrong type.
    auto& state = dynamic_cast<KindARecoveryLandState&>(*rig.Machine().CurrentActionState());
    EXPECT_FALSE(state.Landed());
    rig.Ground(true);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindAIdleState");
}

}  // namespace
}  // namespace kindatest
