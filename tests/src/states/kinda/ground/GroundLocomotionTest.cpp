// The kind-A ground states of the common table: idle, walk and run, sprint, turn and slow move.
#include "src/states/kinda/GroundFixture.h"

#include "states/kinda/ground/KindAMoveState.h"
#include "states/kinda/ground/KindASprintState.h"
#include "states/kinda/ground/KindAState_a155.h"
#include "states/kinda/ground/KindAState_ax43127.h"
#include "presentation/assets/AssetKeys.h"
#include "src/save/records/RecordsFixture.h"

#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace kindatest {
namespace {

// Feeds move input, the sprint flag and commands to a GroundRig, steps Player frames, and reads
// the result from the machine's state name, the requested animation and the motor's move input.
// One step often only changes the state and the next one writes the speed, so many tests send the
// input twice before they compare speeds. MoveState and the similar casts use references, so a
// wrong current state throws instead of yielding a null pointer. The status registry and the world
// pause are reached through globals, so tests that change a speed there put it back before they
// end.
KindAMoveState& MoveState(const GroundRig& rig) {
    return dynamic_cast<KindAMoveState&>(*rig.Machine().CurrentActionState());
}

TEST(KindAGround, DefaultStateShowsTheIdleByFacingAndRestartsRegeneration) {
    GroundRig rig;
    ASSERT_EQ(rig.Current(), "KindADefaultState");
    // The rig starts at yaw 90, facing positive X, which is why this side's idle is expected.
    EXPECT_TRUE(rig.Requested(KindAGroundParts::IdlePositiveX));
    EXPECT_TRUE(rig.regen->IsRegenerating());
    EXPECT_FALSE(rig.character->StanceMode());
}

TEST(KindAGround, DefaultStateEnteredExhaustedRestsWithoutRegeneration) {
    GroundRig rig;
    ASSERT_TRUE(rig.Enter(1));
    // Regeneration is stopped first, so a regenerating flag at the end could only come from the
    // idle's entry, which restarts it when the character is not exhausted.
    rig.regen->Stop();
    rig.Exhaust();
    Player::Step();  // the move state falls back to idle when the stamina runs out
    ASSERT_EQ(rig.Current(), "KindADefaultState");
    Player::Step();
    EXPECT_TRUE(rig.Requested(KindAGroundParts::RestPose));
    // This is a count rather than a flag, so a second rest on the same entry would fail here.
    EXPECT_EQ(rig.character->rests, 1);
    EXPECT_FALSE(rig.regen->IsRegenerating());
    rig.Move(1.0f, 0.0f);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindADefaultState") << "move input is ignored while exhausted";
}

TEST(KindAGround, DefaultStateDropsAnAttackCommandOverAFinishedGroundAttack) {
    GroundRig rig;
    rig.Command(17);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAGroundAttackState");
    Player::RunUntil([&] { return rig.Current() == "KindADefaultState"; }, 120);
    ASSERT_TRUE(rig.Playing(35)) << "the finished attack is still the animator's state";
    // The list is emptied so that the last check speaks only about the second command.
    rig.character->actionCommands.clear();
    rig.Command(17);
    Player::Step();
    // The same command started an attack from this state at the top of the test. What differs now
    // is that the animator still holds attack 35.
    EXPECT_EQ(rig.Current(), "KindADefaultState");
    EXPECT_TRUE(rig.character->actionCommands.empty());
}

TEST(KindAGround, WalkAndRunSwitchAtSquaredInputOneHalf) {
    GroundRig rig;
    // This step only enters the move state. The speeds are compared in the loop, after steps taken
    // inside it.
    rig.Move(0.5f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAMoveState");
    const CharacterParams& params = *rig.params;
    struct Case {
        Vector2 input;
        bool walking;
        float speedX, speedZ;
    };
    // The squares of both components are added before the comparison with one half. 0.6 on both
    // axes gives 0.36 + 0.36 = 0.72 and runs, although 0.6 on one axis alone would stay at 0.36
    // and walk.
    const float edge = std::sqrt(0.5f);
    const Case cases[] = {
        {{0.5f, 0.0f}, true, params.WalkSpeedX, params.WalkSpeedZ},
        {{0.6f, 0.6f}, false, params.RunSpeedX, params.RunSpeedZ},   // 0.72
        {{0.7f, 0.1f}, true, params.WalkSpeedX, params.WalkSpeedZ},  // 0.50 less a little
        {{edge, edge}, false, params.RunSpeedX, params.RunSpeedZ},   // 1.0
        {{0.3f, 0.0f}, true, params.WalkSpeedX, params.WalkSpeedZ},
    };
    // The rows alternate between walking and running, so each row after the first also checks a
    // switch made without leaving the move state.
    for (const Case& c : cases) {
        rig.Move(c.input.x, c.input.y);
        Player::Step();
        KindAMoveState& state = MoveState(rig);
        EXPECT_EQ(state.Walking(), c.walking) << c.input.x << "," << c.input.y;
        EXPECT_TRUE(rig.Requested(c.walking ? KindAMoveState::WalkAnimation : KindAMoveState::RunAnimation));
        // The input scales the speed and is not normalized: 0.6 on x while running gives 0.6 *
        // RunSpeedX, even with 0.6 on the other axis as well.
        EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, c.input.x * c.speedX);
        EXPECT_FLOAT_EQ(rig.motor->MoveInput().z, c.input.y * c.speedZ);
    }
}

TEST(KindAGround, RunSpeedIsDividedByTheModelScaleAndTimesTheSpeedFactor) {
    GroundRig rig;
    rig.model->transform()->set_localScale(Vector3(2.0f, 2.0f, 2.0f));
    rig.Move(1.0f, 0.0f);
    Player::Step();
    // The input is sent again because the first step went into the state change.
    rig.Move(1.0f, 0.0f);
    Player::Step();
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->RunSpeedX / 2.0f);
    CharacterStatusRegistry::Instance()->MealModifier(CharacterStatusRegistry::SpeedKind).Rate = 1.5f;
    rig.Move(1.0f, 0.0f);
    Player::Step();
    // Both factors apply together: a scale of 2 and a rate of 1.5 leave 0.75 of RunSpeedX.
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->RunSpeedX / 2.0f * 1.5f);
    // The registry is a global instance, so the neutral rate is put back for whatever runs next.
    CharacterStatusRegistry::Instance()->MealModifier(CharacterStatusRegistry::SpeedKind).Rate = 1.0f;
}

// A model without a child, or of scale 0, moves at the unscaled speed instead of failing or
// moving at an infinite speed.
TEST(KindAGround, MissingOrZeroModelScaleCountsAsOne) {
    GroundRig rig;
    // Only x is 0 while y and z stay at 1, so a divisor taken from x must be replaced by 1 for the
    // check to hold.
    rig.model->transform()->set_localScale(Vector3(0.0f, 1.0f, 1.0f));
    rig.Move(1.0f, 0.0f);
    Player::Step();
    rig.Move(1.0f, 0.0f);
    Player::Step();
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->RunSpeedX);
    // With a null parent the model is detached from the rig, which leaves no child to read a scale
    // from. This has to follow the zero-scale check, which needs the model in place.
    rig.model->transform()->SetParent(static_cast<Transform*>(nullptr), false);
    rig.Move(1.0f, 0.0f);
    Player::Step();
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->RunSpeedX);
}

TEST(KindAGround, EventScriptAndOtherSideUseTheFixedFactors) {
    // The false puts the character off the player side, where constants replace the speeds of the
    // parameter record.
    GroundRig rig(false);
    rig.Move(1.0f, 1.0f);
    Player::Step();
    rig.Move(1.0f, 1.0f);
    Player::Step();
    // With an input of 1 on both axes the motor holds the bare factors, 0.3 on x and 0.4 on z.
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, 0.3f);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().z, 0.4f);
    // Flag 16 stands for the held sprint button. No new input is sent before the next step, yet
    // the move state still goes over to the sprint.
    rig.character->SetFlag16(true);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindASprintState");
    rig.Move(1.0f, 1.0f);
    Player::Step();
    // The sprint has its own pair of factors. Its x factor of 1.0 differs from the 0.75 that the
    // per-kind sprint uses.
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, 1.0f);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().z, 0.9f);
}

TEST(KindAGround, SprintOnlyWhileMovingAndBackToMoveOnRelease) {
    GroundRig rig;
    // The flag is set before any movement to show that it cannot start a sprint from the idle: the
    // first step leads to the move state.
    rig.character->SetFlag16(true);
    rig.Move(1.0f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAMoveState");
    rig.Move(0.0f, 0.0f);
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindADefaultState") << "no velocity: idle, not the sprint";
    rig.Move(1.0f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAMoveState");
    rig.Move(1.0f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindASprintState");
    EXPECT_FALSE(rig.regen->IsRegenerating()) << "the sprint's cost stops the regeneration";
    rig.Move(1.0f, 0.0f);
    Player::Step();
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, rig.params->RunSpeedX * KindASprintState::SprintFactor);
    // The value is read after the sprint has begun, so the comparison covers only the ten frames
    // that follow.
    const float before = rig.stamina->Value();
    Player::Step(10);
    EXPECT_LT(rig.stamina->Value(), before) << "charged every frame";
    rig.character->SetFlag16(false);
    // One step is enough here, whereas the per-kind sprint runs on for about 0.1 s after the
    // release.
    Player::Step();
    EXPECT_EQ(rig.Current(), "KindAMoveState");
}

// Yaw 90 faces positive X and 270 negative X. startYaw has to agree with the sign of inputX,
// because the test first walks toward the facing and a mismatch would start the turn too early.
struct TurnCase {
    float inputX;
    float startYaw;
    float targetYaw;
};

class KindATurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(KindATurn, EndsAtTheTargetAndReturnsToTheStateItCameFrom) {
    const TurnCase c = GetParam();
    GroundRig rig;
    rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.startYaw, 0.0f));
    rig.Move(c.inputX * 0.1f, 0.0f);  // a walk toward the facing first
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAMoveState");
    // The input flips to full strength against the facing: with inputX 1 the character faces 90,
    // receives -1 and has to turn to 270.
    rig.Move(-c.inputX, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAState_ax43127");
    auto& turn = dynamic_cast<KindAState_ax43127&>(*rig.Machine().CurrentActionState());
    EXPECT_FLOAT_EQ(turn.TargetYaw(), c.targetYaw);
    EXPECT_FALSE(rig.regen->IsRegenerating());
    Player::RunUntil([&] { return rig.Current() != "KindAState_ax43127"; }, 60);
    EXPECT_EQ(rig.Current(), "KindAMoveState") << "back by the last state id";
    EXPECT_NEAR(rig.Yaw(), c.targetYaw, 1e-3f);
    // World yaw is compared, so a part that ended up sharing the root's yaw would fail in the
    // To270 case, where the root stands at 270.
    EXPECT_NEAR(rig.facingPart->transform()->eulerAngles().y, 90.0f, 1e-3f) << "the fixed part keeps yaw 90";
}

INSTANTIATE_TEST_SUITE_P(Sides, KindATurn,
                         ::testing::Values(TurnCase{1.0f, 90.0f, 270.0f}, TurnCase{-1.0f, 270.0f, 90.0f}),
                         [](const auto& info) { return info.param.targetYaw > 180.0f ? "To270" : "To90"; });

// The per-kind turn (15b) leaves by 14 to the backstep and by 13 to the roll: a buffered 13 with
// zero buffered input sends 14 first (13 and the way back are refused then); with an input held,
// 13 rolls and writes the input into the mover.
struct BufferedCase {
    Vector2 input;
    const char* next;
};

class KindATurnBuffer : public ::testing::TestWithParam<BufferedCase> {};

TEST_P(KindATurnBuffer, BufferedThirteen) {
    const BufferedCase c = GetParam();
    // The second argument selects the per-kind table, so the idle is KindAIdleState and the turn
    // is ActionState15_02.
    GroundRig rig(true, true);
    ASSERT_EQ(rig.Current(), "KindAIdleState");
    rig.Move(-1.0f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "ActionState15_02");
    rig.Command(12);
    rig.Command(13);  // the last command wins
    rig.Move(c.input.x, c.input.y);
    // The cast succeeds because ActionState15_02 is also a KindAState_ax43127, so the buffered
    // command can be read through that type.
    auto& turn = dynamic_cast<KindAState_ax43127&>(*rig.Machine().CurrentActionState());
    EXPECT_EQ(turn.BufferedCommand(), 13);
    rig.motor->SetMoveInput(Vector3::zero());
    // The loop stops at the first state that is not the turn, so the check sees the direct
    // successor and not a state reached later.
    Player::RunUntil([&] { return rig.Current() != "ActionState15_02"; }, 60);
    EXPECT_EQ(rig.Current(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Inputs, KindATurnBuffer,
                         ::testing::Values(BufferedCase{{0.0f, 0.0f}, "ActionState14_01"},
                                           BufferedCase{{0.0f, 1.0f}, "KindARollState"}),
                         [](const auto& info) { return info.index == 0 ? "ZeroInput" : "InputHeld"; });

TEST(KindAGround, TurnWithoutABufferedCommandReturnsToTheIdle) {
    GroundRig rig;
    // The turn starts straight from the idle with no walk before it, so going back by the last
    // state id leads to the idle and not to the move state.
    rig.Move(-1.0f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAState_ax43127");
    Player::RunUntil([&] { return rig.Current() != "KindAState_ax43127"; }, 60);
    EXPECT_EQ(rig.Current(), "KindADefaultState");
}

TEST(KindAGround, TurnMakesNoProgressAtWorldSpeedZero) {
    GroundRig rig;
    rig.Move(-1.0f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAState_ax43127");
    GlobalGameState::WorldPause()->SetWorldSpeed(0.0f);
    // The other tests allow 60 frames for a whole turn, so after 30 frames a turn that was merely
    // slowed would already show in the yaw.
    Player::Step(30);
    EXPECT_EQ(rig.Current(), "KindAState_ax43127");
    EXPECT_NEAR(rig.Yaw(), 90.0f, 1e-3f);
    // The speed has to be restored before the wait, since at world speed zero the turn would never
    // end.
    GlobalGameState::WorldPause()->ResetSpeed();
    Player::RunUntil([&] { return rig.Current() != "KindAState_ax43127"; }, 60);
    EXPECT_NEAR(rig.Yaw(), 270.0f, 1e-3f);
}

TEST(KindAGround, SlowMoveKeepsItsAnimationAndMovesAtTheRunSpeed) {
    GroundRig rig;
    ASSERT_TRUE(rig.Enter(3));
    ASSERT_EQ(rig.Current(), "KindAState_a155");
    EXPECT_TRUE(rig.Requested(155));
    rig.model->transform()->set_localScale(Vector3(2.0f, 2.0f, 2.0f));
    // No frame is stepped between the input and the checks: the slow move writes the motor within
    // the input call. Dividing by the scale of 2 would halve the expected values.
    rig.Move(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().x, 0.5f * rig.params->RunSpeedX) << "no model scale";
    EXPECT_FLOAT_EQ(rig.motor->MoveInput().z, 0.5f * rig.params->RunSpeedZ);
    ASSERT_TRUE(rig.Enter(0));
    EXPECT_EQ(rig.Current(), "KindADefaultState");
}

TEST(KindAGround, TheSlowMovesCharacterSoundPlaysAtTheCharactersTransform) {
    GroundRig rig;
    rectest::Tables tables;
    tables.bodies[0].SoundSetName = "hero";
    ASSERT_TRUE(rectest::Host(tables));
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    sound::SoundManager::ClearRecorded();
    auto voice = ScriptableObject::CreateInstance<sound::SoundEvent>();
    // The event's name is built from the body's sound set name and the state's two sound parts, so
    // "hero" must match the SoundSetName set above.
    voice->set_name(AssetKeys::JoinWithSuffix(
        "hero", AssetKeys::JoinUnchecked(KindAState_a155::SoundPart1, KindAState_a155::SoundPart2)));
    rig.character->SoundRowId = 100;
    SoundEffectPlayer& sounds = rig.character->Link->Sound;
    EXPECT_EQ(sounds.Owner, rig.root->transform()) << "the view bound its player when it woke";
    // Row id and cache have to be ready before the state is entered, because the sound is
    // requested on entry and no frame is stepped afterwards.
    sounds.Cache.push_back(voice);
    ASSERT_TRUE(rig.Enter(3));
    const auto& calls = sound::SoundManager::Recorded();
    // The search goes by event name, so other sounds recorded during the same entry do not disturb
    // the test.
    const auto play = std::find_if(calls.begin(), calls.end(),
                                   [&](const sound::SoundCall& call) { return call.eventName == voice->GetName(); });
    ASSERT_NE(play, calls.end()) << "the slow move's sound reached the kit";
    EXPECT_EQ(play->operation, "Play");
    EXPECT_EQ(play->ownerId, rig.root->transform()->GetInstanceID());
    EXPECT_TRUE(play->result);
}

}  // namespace
}  // namespace kindatest
