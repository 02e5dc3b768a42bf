// The kind-A airborne loop, the two air attacks and the height-gated turn.
#include "MovesFixture.h"

#include "states/kinda/ground/ActionState12_01.h"
#include "states/kinda/attacks/ActionState20_02.h"
#include "states/kinda/ground/HeightGatedTurnState.h"

namespace kindatest {
namespace {


// Jumps out of the per-kind idle into the airborne loop.
void Airborne(const MovesRig& rig) {
    // The command is acted on in the next frame, hence one Step before the check; the jump then
    // reaches the loop by itself. The ASSERT macros return from this function only and need it to
    // be void.
    rig.Command(12);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAJumpState");
    ASSERT_TRUE(rig.RunTo("ActionState12_01"));
}

TEST(KindAAirborne, LoopSteersSetsTheMovingFlagAndLands) {
    MovesRig rig;
    Airborne(rig);
    EXPECT_TRUE(rig.Requested(ActionState12_01::LoopAnimation));
    EXPECT_TRUE(rig.character->IsMoving());
    rig.Move(0.5f, -0.5f);
    const float speed = rig.params->AirMoveSpeed;
    // The stick's two axes become x and z, each scaled by the air speed, and y stays 0.
    EXPECT_EQ(rig.motor->MoveInput(), Vector3(0.5f * speed, 0.0f, -0.5f * speed));
    Player::Step(3);
    EXPECT_EQ(rig.Current(), "ActionState12_01");
    rig.Ground(true);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindALandState");
    EXPECT_FALSE(rig.motor->JumpButtonHeld());
    EXPECT_FALSE(rig.character->IsMoving());
}

// The character's height over the ground against the air-action height.
enum class Height { AtThreshold, Above, NoGround };

// A floor 2 below the character (none for NoGround) and the threshold set against the measured
// distance.
Ref<GameObject> SetHeight(const MovesRig& rig, Height height) {
    // No floor gives an empty reference, so callers test it before destroying it.
    if (height == Height::NoGround) return {};
    auto floor = FloorBelow(rig, 2.0f);
    // The threshold is derived from the measured distance, not from the nominal 2, because a
    // rounding difference would spoil the case of exact equality. With 2.0 measured, AtThreshold
    // sets 2.0 and is refused since the comparison is strict, while Above sets 1.75 and passes.
    const float distance = rig.character->GetGroundDistance();
    EXPECT_NEAR(distance, 2.0f, 1e-3f);
    rig.params->AirCommandMinHeight = height == Height::AtThreshold ? distance : distance - 0.25f;
    return floor;
}

// Commands 17 and 20 need measured ground beneath and enough height; finding no ground counts as a
// refusal, not as great height. Command 15 has no such gate and passes without a floor. An
// accepted value of -1 means that nothing was taken.
TEST(KindAAirborne, AttackCommandsNeedHeightAboveTheThresholdAndStamina) {
    struct Case {
        Height height;
        bool exhausted;
        int32_t command;
        int32_t accepted;
    };
    const Case cases[] = {
        {Height::AtThreshold, false, 17, -1}, {Height::Above, false, 17, 17}, {Height::NoGround, false, 17, -1},
        {Height::Above, true, 17, -1},        {Height::Above, false, 20, 20}, {Height::AtThreshold, false, 20, -1},
        {Height::NoGround, false, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.height) << " " << c.exhausted << " " << c.command);
        MovesRig rig;
        const Ref<GameObject> floor = SetHeight(rig, c.height);
        Airborne(rig);
        // Stamina is drained only after the jump, so the jump itself is not affected by it.
        if (c.exhausted) rig.Exhaust();
        Forget(rig);
        rig.Command(c.command);
        EXPECT_EQ(Accepted(rig), c.accepted);
        // The floor must not outlive its case, or a later NoGround case would measure a distance
        // to it.
        if (floor) Object::DestroyImmediate(floor.get());
    }
}

TEST(KindAAirAttack, AirAttackLandingEarlyWaitsForItsAnimationUnderAirControl) {
    MovesRig rig;
    // The attack is refused without ground in reach, so a floor is needed even though the landing
    // itself is set by hand through Ground.
    auto floor = FloorBelow(rig, 3.0f);
    Airborne(rig);
    rig.Command(17);
    Player::Step();
    ASSERT_EQ(rig.Current(), "ActionState17_03");
    EXPECT_TRUE(rig.Requested(42));
    rig.Ground(true);
    Player::Step(5);
    EXPECT_EQ(rig.Current(), "ActionState17_03") << "on the ground before the animation ran out";
    rig.Move(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->AirMoveSpeed);
    Forget(rig);
    for (const int32_t command : {46, 67, 17}) rig.Command(command);
    EXPECT_EQ(Accepted(rig), -1) << "commands have no effect";
    ASSERT_TRUE(rig.RunTo("ActionState41_02"));
    EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
    EXPECT_FALSE(rig.motor->JumpButtonHeld());
}

TEST(KindAAirAttack, AirAttackInTheAirRunsOutAndLandsOnTheFirstGroundedFrame) {
    MovesRig rig;
    auto floor = FloorBelow(rig, 3.0f);
    Airborne(rig);
    rig.Command(17);
    Player::Step();
    // The reverse order of the previous test: the animation ends first, the state waits in the
    // air, and a single grounded frame is then enough to land.
    ASSERT_TRUE(rig.RunAnimation(42));
    Player::Step(5);
    EXPECT_EQ(rig.Current(), "ActionState17_03");
    rig.Ground(true);
    Player::Step();
    EXPECT_EQ(rig.Current(), "ActionState41_02");
}

RigidMoverBody& Body(const GroundRig& rig) { return *rig.root->GetComponent<RigidMoverBody>(); }

// Exit 41 is reached by landing, while 42 and 43 are forced as events partway through the plunge.
// All three must put back the gravity found on entry.
TEST(KindAAirAttack, PlungeGravityHoldsFromEntryToEveryExit) {
    for (const int32_t exit : {41, 42, 43}) {
        SCOPED_TRACE(exit);
        MovesRig rig;
        auto floor = FloorBelow(rig, 3.0f);
        // An unusual value, so the final check shows that the earlier gravity was restored and not
        // some default.
        Body(rig).SetGravity(Vector3(0.0f, -25.0f, 0.0f));
        Airborne(rig);
        rig.Move(1.0f, 0.0f);
        rig.Command(20);
        Player::Step();
        ASSERT_EQ(rig.Current(), "ActionState20_02");
        // Entry clears the input although the stick was already pushed; steering only counts once
        // it is moved again.
        EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
        EXPECT_EQ(Body(rig).Gravity(), ActionState20_02::PlungeGravity);
        rig.Move(1.0f, 0.0f);
        EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->AirMoveSpeed) << "steered in the air";
        if (exit == 41) {
            rig.Ground(true);
            // Pushing the other way on the ground changes nothing: the input keeps the value set
            // in the air.
            rig.Move(-1.0f, 0.0f);
            EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->AirMoveSpeed) << "not on the ground";
            // This 43 is an animation, not the event 43 from the list of exits.
            ASSERT_TRUE(rig.RunAnimation(43));
            Player::Step();  // the state sees the finished animation
            EXPECT_EQ(rig.Current(), "ActionState20_02") << "the landing waits 0.1 s";
            EXPECT_TRUE(rig.State<ActionState20_02>().LandingPending());
            // Brackets the wait: still in the plunge after four more frames, then landed within
            // the next four.
            Player::Step(4);
            EXPECT_EQ(rig.Current(), "ActionState20_02");
            ASSERT_TRUE(rig.RunTo("ActionState41_01", 4));
        } else {
            ASSERT_TRUE(rig.Enter(exit));
            ASSERT_EQ(rig.CurrentId(), exit);
        }
        EXPECT_EQ(Body(rig).Gravity(), Vector3(0.0f, -25.0f, 0.0f));
    }
}

TEST(KindAAirAttack, PlungeLeftDuringTheLandingWaitSendsNoLateLanding) {
    MovesRig rig;
    auto floor = FloorBelow(rig, 3.0f);
    Airborne(rig);
    rig.Command(20);
    Player::Step();
    rig.Ground(true);
    ASSERT_TRUE(rig.RunAnimation(43));
    Player::Step();
    ASSERT_TRUE(rig.State<ActionState20_02>().LandingPending());
    ASSERT_TRUE(rig.Enter(42));
    ASSERT_EQ(rig.Current(), "ActionState42_01");
    // A marker value: a landing sent late would stop the motor and overwrite it. The 20 frames
    // below outlast the wait.
    rig.motor->SetMoveInput(Vector3(2.0f, 0.0f, 0.0f));
    Forget(rig);
    Player::Step(20);
    EXPECT_EQ(rig.motor->MoveInput(), Vector3(2.0f, 0.0f, 0.0f)) << "the motor of the next state is left alone";
    EXPECT_EQ(Accepted(rig), -1);
    EXPECT_EQ(rig.Current(), "ActionState42_01");
}

// Into the height-gated turn out of the common table's airborne state, with its animation (8)
// current; or out of the take-off, before it.
void GatedTurn(const MovesRig& rig, bool fromTakeoff) {
    rig.Command(12);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAJumpTakeoffState");
    // From the take-off the turn begins before its own animation is current, which is the case
    // where height is not checked.
    if (!fromTakeoff) {
        ASSERT_TRUE(rig.RunTo("KindAState_a8"));
        ASSERT_TRUE(Player::RunUntil([&] { return rig.Playing(HeightGatedTurnState::TurnAnimation); }, 40));
    }
    ASSERT_TRUE(rig.Enter(15));
    ASSERT_EQ(rig.Current(), "HeightGatedTurnState");
}

TEST(KindAHeightGatedTurn, KeepsAttacksOnlyHighEnoughOnceTheTurnAnimationPlays) {
    struct Case {
        bool fromTakeoff;
        Height height;
        bool exhausted;
        std::vector<int32_t> commands;
        // The command still held after all were sent in order, or -1 for none. Given {17, 12}
        // without ground, 17 is refused and 12 is then stored; given {12, 17}, the refused 17 does
        // not erase 12.
        int32_t kept;
    };
    const Case cases[] = {
        {false, Height::AtThreshold, false, {17}, -1},
        {false, Height::NoGround, false, {20}, -1},
        {false, Height::Above, false, {17}, 17},
        {false, Height::Above, true, {20}, -1},
        {false, Height::AtThreshold, false, {12, 17}, 12},  // a refused attack leaves the kept command
        {false, Height::NoGround, false, {17, 12}, 12},
        {true, Height::NoGround, false, {17}, 17},  // before the turn animation: kept whatever the height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromTakeoff << " " << static_cast<int>(c.height) << " " << c.exhausted
                                        << " " << c.commands.front());
        // With these arguments command 12 leads to KindAJumpTakeoffState instead of the
        // KindAJumpState seen in the tests above.
        MovesRig rig(true, 1, false);
        const Ref<GameObject> floor = SetHeight(rig, c.height);
        GatedTurn(rig, c.fromTakeoff);
        if (c.exhausted) rig.Exhaust();
        for (const int32_t command : c.commands) rig.Command(command);
        EXPECT_EQ(rig.State<HeightGatedTurnState>().BufferedCommand(), c.kept);
        if (floor) Object::DestroyImmediate(floor.get());
    }
}

TEST(KindAHeightGatedTurn, AKeptCommandTwelveEndsTheTurnInTheAirborneState) {
    MovesRig rig(true, 1, false);
    // No floor is placed, so command 12 is kept without any height.
    GatedTurn(rig, false);
    rig.Command(12);
    ASSERT_TRUE(Player::RunUntil([&] { return rig.Current() != "HeightGatedTurnState"; }, 60));
    EXPECT_EQ(rig.Current(), "KindAState_a8");
}

}  // namespace
}  // namespace kindatest
