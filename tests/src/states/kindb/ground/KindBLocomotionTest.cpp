/*
 * Checks the kind-B character on the move: walking, running and sprinting speeds, the stamina they
 * depend on, the turn with its buffered command, and the item action. A test starts the machine
 * with one update, reaches the wanted state by events, then feeds move input and reads what the
 * state handed to the motor or wrote to the rigid body. The motor stays disabled, so these values
 * are read directly and do not carry the character away. Script playback and world speed are
 * global, so tests that change them put them back.
 */
#include "src/states/kindb/KindBFixture.h"

#include "event/player/EventScriptPlayer.h"
#include "foundation/character/AsyncParticleController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "support/ReadyPickup.h"
#include "states/kindb/ground/KindBItemActionState.h"
#include "states/kindb/ground/KindBTurnState.h"

#include "engine/particles/ParticleSystem.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

namespace kindbtest {
namespace {


class KindBLocomotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
    }
    // A rig in the second idle, then in the state the events lead to.
    static void Enter(KindBRig& rig, std::initializer_list<int32_t> events) {
        // The first update starts the machine, and only then are the events sent. A refused event
        // ends this helper alone, not the test that called it.
        rig.Machine().Update();
        for (int32_t event : events) ASSERT_TRUE(rig.Step(event)) << event << " in " << rig.Current();
    }
    // Returns what the motor holds after exactly one update with this input. If that update
    // changes the state, the value is the one left by the change, which can be zero in spite of
    // the input.
    static Vector3 MoveVelocityOf(KindBRig& rig, const Vector2& input) {
        rig.character->ReceiveMoveInput(input);
        rig.Machine().Update();
        return rig.motor->MoveInput();
    }
};

TEST_F(KindBLocomotionTest, APlayerSideCharacterWalksBelowHalfAndRunsFromHalf) {
    Options options;
    options.player = true;
    KindBRig rig(options);
    // Four different speeds, so that a mix-up of axes or of walking and running shows in the
    // result.
    rig.params->WalkSpeedX = 2.0f;
    rig.params->WalkSpeedZ = 3.0f;
    rig.params->RunSpeedX = 5.0f;
    rig.params->RunSpeedZ = 7.0f;
    Enter(rig, {1});
    ASSERT_EQ(rig.Current(), "KindBSecondMoveState");
    CharacterAnimation& animation = *rig.status->Animation;
    EXPECT_EQ(animation.CurrentStateHash(), AnimationHash(3));

    struct Step {
        Vector2 input;
        Vector3 velocity;
        int animation;
    };
    // Squared lengths 0.49, 0.5 (runs), 0.5 again, then 0.25.
    const Step steps[] = {{{0.7f, 0.0f}, {1.4f, 0.0f, 0.0f}, 3},
                          {{0.5f, 0.5f}, {2.5f, 0.0f, 3.5f}, 5},
                          {{0.5f, 0.5f}, {2.5f, 0.0f, 3.5f}, 5},
                          {{0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, 3}};
    // The choice goes by the squared length of the input. (0.7, 0) gives 0.49 and walks at 0.7 x 2
    // = 1.4, while (0.5, 0.5) gives exactly 0.5 and runs at 0.5 x 5 = 2.5 and 0.5 x 7 = 3.5. The
    // third step repeats the second to show that the run holds, and the fourth drops back to the
    // walk.
    for (const Step& s : steps) {
        EXPECT_EQ(MoveVelocityOf(rig, s.input), s.velocity) << s.input.x << " " << s.input.y;
        EXPECT_EQ(animation.CurrentStateHash(), AnimationHash(s.animation));
    }
}

TEST_F(KindBLocomotionTest, ScriptsAndOtherCharactersUseTheFixedFactors) {
    struct Case {
        bool player, script;
        std::initializer_list<int32_t> events;
        Vector3 velocity;
    };
    // Move input (0.5, 1); the sprint is held so that the sprints keep running.
    const Case cases[] = {
        {false, false, {1}, {0.15f, 0.0f, 0.4f}},
        {true, true, {1}, {0.15f, 0.0f, 0.4f}},
        {false, false, {1, 61}, {0.5f, 0.0f, 0.9f}},
        {true, true, {1, 61}, {0.5f, 0.0f, 0.9f}},
        {true, false, {1, 61}, {0.5f * 1.0f * 1.35f, 0.0f, 1.0f * 1.0f * 1.35f}},
        {false, true, {9}, {0.15f, 0.0f, 0.4f}},
        {false, true, {9}, {0.375f, 0.0f, 0.9f}},
    };
    int index = 0;
    // The velocities are input times factor. The move gives 0.5 x 0.3 = 0.15 and 1 x 0.4 = 0.4 in
    // both modes. The sprint gives 0.5 x 1 and 1 x 0.9 in the second mode, but 0.5 x 0.75 = 0.375
    // on x in the main mode. Only the player side without a script uses the run speed, here 1,
    // times 1.35.
    for (const Case& c : cases) {
        Options options;
        options.player = c.player;
        options.beforeSetup = [](KindBRig& r) { r.params->RunSpeedX = r.params->RunSpeedZ = 1.0f; };
        KindBRig rig(options);
        EventScriptPlayer::Instance()->SetPlaying(c.script);
        // Cases 2, 3, 4 and 6 sprint. Cases 5 and 6 send the same event 9, so the index has to
        // tell the main move from the main sprint.
        const bool sprint = index >= 2 && index != 5;
        rig.character->SetFlag16(sprint);
        Enter(rig, c.events);
        if (rig.Current() == "KindBToMainModeState") {
            // The main table: through the mode switch into the main idle, then move (and sprint).
            rig.FinishAnimation();
            rig.Machine().Update();
            rig.Machine().Update();
            ASSERT_EQ(rig.Current(), "KindBMainIdleState");
            ASSERT_TRUE(rig.Step(1));
            if (sprint) {
                ASSERT_TRUE(rig.Step(61));
            }
        }
        // The first result is dropped; the comparison uses the second, when the state has already
        // had an update with this input.
        MoveVelocityOf(rig, Vector2(0.5f, 1.0f));
        EXPECT_EQ(MoveVelocityOf(rig, Vector2(0.5f, 1.0f)), c.velocity) << "case " << index << " in " << rig.Current();
        // The script player is shared, so the next rig must not start with a script still running.
        EventScriptPlayer::Instance()->SetPlaying(false);
        Object::DestroyImmediate(rig.root.get());
        Object::DestroyImmediate(rig.ground.get());
        ++index;
    }
}

TEST_F(KindBLocomotionTest, MoveFallsBackToIdleWithoutInputAndSprintsWhileTheSprintIsHeld) {
    KindBRig rig;
    Enter(rig, {1});
    rig.character->SetFlag16(true);
    // An event sent in an update is taken within it.
    EXPECT_EQ(MoveVelocityOf(rig, Vector2(0.5f, 0.0f)), Vector3::zero());
    EXPECT_EQ(rig.Current(), "KindBSprintState");
    EXPECT_LT(rig.stamina->Value(), 100.0f) << "the sprint takes stamina on entry";
    EXPECT_FALSE(rig.regen->IsRegenerating());
    EXPECT_EQ(MoveVelocityOf(rig, Vector2(0.5f, 0.0f)), Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(rig.Current(), "KindBSprintState");
    rig.character->SetFlag16(false);
    MoveVelocityOf(rig, Vector2(0.5f, 0.0f));
    EXPECT_EQ(rig.Current(), "KindBSecondMoveState") << "releasing the sprint goes back to the move";
    EXPECT_TRUE(rig.regen->IsRegenerating()) << "the move restarts the regeneration";
    MoveVelocityOf(rig, Vector2::zero());
    EXPECT_EQ(rig.Current(), "KindBSecondIdleState");
    // Enters the move again, so that the same input that kept it going before now meets empty
    // stamina.
    rig.Step(1);
    rig.stamina->SetDepleted(true);
    MoveVelocityOf(rig, Vector2(0.5f, 0.0f));
    EXPECT_EQ(rig.Current(), "KindBSecondIdleState") << "exhausted, the move stops at once";
}

TEST_F(KindBLocomotionTest, ATurnFromTheJumpEndsFacingTheOtherWayInTheAirborneState) {
    Options options;
    options.height = 3.0f;
    KindBRig rig(options);
    Enter(rig, {12});
    ASSERT_EQ(rig.Current(), "KindBJumpState");
    rig.Machine().Update();  // the hold becomes active
    rig.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBTurnState");
    // The limit of 20 makes a turn that never ends fail the check below instead of hanging the
    // test.
    for (int i = 0; i < 20 && rig.Current() == "KindBTurnState"; ++i) rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBAirborneState");
    EXPECT_NEAR(rig.root->GetComponent<Rigidbody>()->rotation().eulerAngles().y, 270.0f, 1e-3f);
    // The part is a child of the turned root and would go round to 270 with it; it has to be
    // corrected to stay at 90.
    EXPECT_NEAR(rig.facingPart->rotation().eulerAngles().y, 90.0f, 1e-3f) << "the fixed-facing part keeps yaw 90";
}

TEST_F(KindBLocomotionTest, TheTurnPlaysItsBufferedCommandWhenDone) {
    struct Case {
        int32_t command;
        Vector2 input;
        std::string after;
    };
    // Facing -x, the input turns toward +x; 13 without input also sends 14 (the backstep) first.
    const Case cases[] = {{-1, Vector2::zero(), "KindBSecondIdleState"},
                          {12, Vector2::zero(), "KindBAirborneState"},
                          {17, Vector2(1.0f, 0.0f), "KindBSecondIdleState"}};
    // A command of -1 means that none is sent, so the first case shows where the bare turn ends.
    for (const Case& c : cases) {
        KindBRig rig;
        // Both rotations are set because the turn takes its step from the transform and writes the
        // result to the body.
        rig.root->GetComponent<Rigidbody>()->set_rotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
        rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
        rig.Machine().Update();
        rig.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
        rig.Machine().Update();
        ASSERT_EQ(rig.Current(), "KindBTurnState");
        if (c.command >= 0) rig.character->ReceiveCommand(c.command);
        // Replaces the input that started the turn. The turn carries on even when this is zero.
        rig.character->ReceiveMoveInput(c.input);
        int updates = 0;
        while (rig.Current() == "KindBTurnState" && updates < 20) {
            rig.Machine().Update();
            ++updates;
        }
        EXPECT_EQ(updates, 6) << "180 degrees at 30 per update: the character's yaw reads 90 after the sixth";
        EXPECT_EQ(rig.Current(), c.after) << c.command;
        EXPECT_NEAR(rig.root->GetComponent<Rigidbody>()->rotation().eulerAngles().y, 90.0f, 1e-3f);
    }
}

TEST_F(KindBLocomotionTest, WithTheWorldStoppedTheTurnMakesNoProgress) {
    KindBRig rig;
    rig.Machine().Update();
    rig.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBTurnState");
    GlobalGameState::GetWorldPause();
    GlobalGameState::WorldPause()->SetWorldSpeed(0.0f);
    // Ten updates are more than the six a half turn takes at full speed, so any progress would
    // show.
    for (int i = 0; i < 10; ++i) rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBTurnState");
    EXPECT_NEAR(rig.root->GetComponent<Rigidbody>()->rotation().eulerAngles().y, 90.0f, 1e-3f);
    // Half the world speed halves the step of 30 degrees: 90 + 15 = 105.
    GlobalGameState::WorldPause()->SetWorldSpeed(0.5f);
    rig.Machine().Update();
    EXPECT_NEAR(rig.root->GetComponent<Rigidbody>()->rotation().eulerAngles().y, 105.0f, 1e-3f) << "half the turn speed";
    GlobalGameState::WorldPause()->ResetSpeed();
}

TEST_F(KindBLocomotionTest, TheTurnStepsFromTheCharactersOwnRotation) {
    // The character's transform has been turned to yaw 100 while its body still holds 90.
    KindBRig rig;
    // Turns the transform alone. A step from 100 ends at 130, one from the body's 90 would end at
    // 120, so the result tells which one was used.
    rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, 100.0f, 0.0f));
    rig.Machine().Update();
    rig.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBTurnState");
    rig.Machine().Update();
    EXPECT_NEAR(rig.root->GetComponent<Rigidbody>()->rotation().eulerAngles().y, 130.0f, 1e-3f)
        << "one step of 30 degrees from the character's yaw 100";
}

TEST_F(KindBLocomotionTest, TheItemActionStartsTheItemEffectOnItsSignal) {
    KindBRig rig;
    auto effectObject = GameObject::Create("KindBItemEffect");
    auto particles = effectObject->AddComponent<ParticleSystem>();
    // A looping effect does not run out by itself, and it is stopped below before the test begins,
    // so isPlaying reflects the signal alone.
    particles->main().set_loop(true);
    auto effect = effectObject->AddComponent<AsyncParticleController>();
    effect->Particles = particles;
    particles->Stop();
    testsupport::AddReadyPickup(effect);
    Enter(rig, {2});
    ASSERT_EQ(rig.Current(), "KindBItemActionState");
    // The cast to a reference throws if the current state is of another class.
    auto& state = dynamic_cast<KindBItemActionState&>(*rig.Machine().CurrentActionState());
    EXPECT_FALSE(particles->isPlaying()) << "not on entry";
    state.RaiseRelayTick1();
    EXPECT_TRUE(particles->isPlaying());
    // With the pickup gone, the same signal has to pass without an effect to start, and the action
    // still ends in the idle.
    GlobalGameState::Items()->RemovePickup(effect);
    state.RaiseRelayTick1();  // no effect: nothing
    rig.FinishAnimation();
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBSecondIdleState");
    // The effect object is not part of the rig, whose destructor only removes the character and
    // the ground.
    Object::DestroyImmediate(effectObject.get());
}

}  // namespace
}  // namespace kindbtest
