/*
 * Drives a kind-C character through its idles, walks and sprints, checking the state entered, the
 * facing, the velocity handed to the motor and the animator's speed parameter. A test builds a rig
 * with a start function that runs before the character's set-up, runs a frame so the machine
 * enters its idle, then gives input or a command and runs another frame for the state to act on
 * it. The expected speeds share one pattern: body velocity plus 2.8 times move velocity, y left
 * out, times 0.58 for walking or 0.18 for running and sprinting.
 */
#include "src/states/kindc/KindCFixture.h"

#include "character/player/PlayerController.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/map/CharacterSpawner.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/TablePrefabSpawner.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "states/kindc/ground/KindCMainIdleState.h"
#include "states/kindc/ground/KindCMainMoveState.h"
#include "states/kindc/ground/KindCMainSprintState.h"
#include "states/kindc/ground/KindCSecondIdleState.h"
#include "states/kindc/ground/KindCSecondMoveState.h"
#include "states/kindc/ground/KindCSprintState.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kindctest {
namespace {

// The body moves at the velocity as every update sees it: no longer kinematic (a kinematic body has
// only the velocity of its moves), and set after the physics steps.
class BodyVelocityHeld {
public:
    // The hook holds its own reference to the body and writes the velocity before the updates of
    // each frame, so what a physics step did to it in the frame before does not reach the
    // character's reading.
    BodyVelocityHeld(const KindCRig& rig, Vector3 velocity)
        : body_(rig.rigidbody),
          hook_(Player::AddHook(Player::Phase::PreUpdate, [body = rig.rigidbody, velocity] { body->set_velocity(velocity); })) {
        body_->set_isKinematic(false);
    }
    // The hook goes first, so no later frame writes to the body, which then returns to the
    // kinematic state the rig gave it. Tests declare this after the rig, so it ends while the
    // rig's object still exists.
    ~BodyVelocityHeld() {
        Player::RemoveHook(hook_);
        body_->set_isKinematic(true);
    }
    BodyVelocityHeld(const BodyVelocityHeld&) = delete;
    BodyVelocityHeld& operator=(const BodyVelocityHeld&) = delete;

private:
    Ref<Rigidbody> body_;
    int hook_;
};

class KindCLocomotionTest : public KindCTest {
protected:
    // A character in the main idle (status asking for the main mode) or in the second idle.
    static void InMainIdle(KindCRig& rig) {
        // Has to run before Setup, which is why it is passed to the rig. The record is filed under
        // DefaultId, the id the rig has given the status calculator by then. The rig's
        // preferMainMode stays false, so the main mode comes from this flag.
        RegisterStatus(KindCRig::DefaultId)->ScriptFlag = true;
        rig.regen->set_enabled(false);
    }
    static void InSecondIdle(KindCRig& rig) { rig.regen->set_enabled(false); }

    static float SpeedParameter(const KindCRig& rig) { return rig.animator->GetFloat(CharacterAnimation::MoveSpeedParameter); }
    static bool Plays(const KindCRig& rig, int index) {
        return KindCState::IsAnimation(rig.animator->GetCurrentAnimatorStateInfo(0), index);
    }
    // Frames until the animator has played animation index through (at most two seconds).
    static void PlayThrough(const KindCRig& rig, int index) {
        // Both conditions are needed: right after a crossfade the animator may still report the
        // previous animation, and that one may already be finished.
        Player::RunUntil(
            [&] {
                const auto info = rig.animator->GetCurrentAnimatorStateInfo(0);
                return KindCState::IsAnimation(info, index) && KindCState::IsFinished(info);
            },
            120);
    }
};

// Sideways input counts by its size: -0.005 and 0.01 stay in the idle, -0.02 walks. Input in y has
// no such margin, 0.001 is enough. Turning does not wait for the walk: -0.005 already takes the
// yaw from the rig's 90 to 270.
TEST_F(KindCLocomotionTest, BothIdlesWalkOnlyBeyondSmallSidewaysInput) {
    for (const bool main : {false, true}) {
        const auto start = main ? InMainIdle : InSecondIdle;
        const char* idle = main ? "KindCMainIdleState" : "KindCSecondIdleState";
        const char* move = main ? "KindCMainMoveState" : "KindCSecondMoveState";
        {
            const KindCRig rig(false, start);
            KindCRig::Frames();
            ASSERT_EQ(rig.Current(), idle);
            // Against the facing: turns without walking.
            rig.character->ReceiveMoveInput(Vector2(-0.005f, 0.0f));
            KindCRig::Frames();
            EXPECT_EQ(rig.Current(), idle);
            EXPECT_NEAR(rig.Yaw(), 270.0f, 1e-3f);
            rig.character->ReceiveMoveInput(Vector2(0.01f, 0.0f));
            KindCRig::Frames();
            EXPECT_EQ(rig.Current(), idle) << "0.01 is still small";
            rig.character->ReceiveMoveInput(Vector2(0.0f, 0.001f));
            KindCRig::Frames();
            EXPECT_EQ(rig.Current(), move);
        }
        const KindCRig rig(false, start);
        KindCRig::Frames();
        rig.character->ReceiveMoveInput(Vector2(-0.02f, 0.0f));
        KindCRig::Frames();
        EXPECT_EQ(rig.Current(), move);
        EXPECT_NEAR(rig.Yaw(), 270.0f, 1e-3f) << "turned, then walked";
    }
}

TEST_F(KindCLocomotionTest, TheSecondIdleDropsOnlyTheAttackAfterAFinishedAttack) {
    for (const int attack : {35, 38}) {
        for (const int command : {17, 20, 63, 12}) {
            const KindCRig rig(false, InSecondIdle);
            KindCRig::Frames();
            rig.character->Animation().CrossFade(attack, 0.0f, 0.0f);
            PlayThrough(rig, attack);
            ASSERT_EQ(rig.Current(), "KindCSecondIdleState");
            rig.character->ReceiveCommand(command);
            KindCRig::Frames();
            // A ground attack entered while 35 still shows has finished at once: it went through.
            const bool dropped = rig.Current() == "KindCSecondIdleState" && rig.character->PreviousStateId() != 63;
            // Idle with 63 as the previous state means the command was carried out and the machine
            // came back within the frame; idle without it means the command was dropped.
            EXPECT_EQ(dropped, command == 17) << attack << " " << command;
        }
    }
}

TEST_F(KindCLocomotionTest, WalkAndRunSetTheSpeedParameterFromBodyAndMoveVelocity) {
    // The body's y of 2 is there to be ignored: counted in, the first case would give |(1.42, 2)|
    // x 0.58, about 1.42, instead of 0.8236. The player cases lie on either side of the squared
    // length 0.5: input 0.5 gives 0.25 and walks, input 1 gives 1 and runs.
    const struct {
        bool player;
        Vector2 input;
        float velocityX;
        float speed;  // |body (1, 2, 0) + 2.8 x velocity, y ignored| x scale
        int animation;
    } cases[] = {
        {false, {0.5f, 0.0f}, 0.15f, 0.8236f, 3},  // fixed factor 0.3, walking: (1 + 0.42) x 0.58
        {true, {0.5f, 0.0f}, 0.15f, 0.8236f, 3},   // squared length below 0.5: walk factor 0.3
        {true, {1.0f, 0.0f}, 0.75f, 0.558f, 5},    // from 0.5: run factor 0.75, (1 + 2.1) x 0.18
    };
    for (const auto& c : cases) {
        const KindCRig rig(false, InSecondIdle);
        if (c.player) rig.MakePlayer();
        rig.params->WalkSpeedX = 0.3f;
        rig.params->RunSpeedX = 0.75f;
        KindCRig::Frames();
        rig.character->ReceiveMoveInput(c.input);
        KindCRig::Frames();
        ASSERT_EQ(rig.Current(), "KindCSecondMoveState");
        const BodyVelocityHeld moving(rig, Vector3(1.0f, 2.0f, 0.0f));
        // Plays reads the layer's current state, which during a blend is still the animation being
        // left, so the walk or run gets time to take over before the checks.
        for (int frame = 0; frame < 20; ++frame) {
            rig.character->ReceiveMoveInput(c.input);
            KindCRig::Frames();
        }
        EXPECT_NEAR(rig.motor->MoveInput().x, c.velocityX, 1e-5f);
        EXPECT_NEAR(SpeedParameter(rig), c.speed, 1e-4f) << c.player;
        EXPECT_TRUE(Plays(rig, c.animation));
    }
    // The main walk: the record's main move speeds, scale 0.58.
    const KindCRig rig(false, InMainIdle);
    rig.params->MainMoveSpeedX = 0.6f;
    KindCRig::Frames();
    rig.character->ReceiveMoveInput(Vector2(0.5f, 0.0f));
    KindCRig::Frames();
    ASSERT_EQ(rig.Current(), "KindCMainMoveState");
    const BodyVelocityHeld moving(rig, Vector3(1.0f, 0.0f, 0.0f));
    rig.character->ReceiveMoveInput(Vector2(0.5f, 0.0f));
    KindCRig::Frames();
    EXPECT_NEAR(rig.motor->MoveInput().x, 0.3f, 1e-6f);
    EXPECT_NEAR(SpeedParameter(rig), 1.0672f, 1e-4f);  // (1 + 2.8 x 0.3) x 0.58
}

// Input is zeroed before command 13 arrives, so the walk drops the command and the frame ends in
// the idle, not in a dodge.
TEST_F(KindCLocomotionTest, TheMainWalkIgnoresDodgeWithoutInputAndStopsWithoutIt) {
    const KindCRig rig(false, InMainIdle);
    KindCRig::Frames();
    rig.character->ReceiveMoveInput(Vector2(0.5f, 0.0f));
    KindCRig::Frames();
    ASSERT_EQ(rig.Current(), "KindCMainMoveState");
        rig.character->ReceiveMoveInput(Vector2(0.0f, 0.0f));
    rig.character->ReceiveCommand(13);
    // With zero velocity the walk sends 0 on its update, even with the sprint held.
    rig.character->SetFlag16(true);
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCMainIdleState");
}

TEST_F(KindCLocomotionTest, TheSecondSprintTurnsAtOnceAndKeepsSprinting) {
    const KindCRig rig(false, InSecondIdle);
    rig.MakePlayer();
    rig.params->RunSpeedX = 0.75f;
    KindCRig::Frames();
    rig.IntoSprint();
    ASSERT_EQ(rig.Current(), "KindCSprintState");
    rig.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCSprintState");
    EXPECT_NEAR(rig.Yaw(), 270.0f, 1e-3f);
    // Run factor 0.75 times sprint factor 1.35 gives -1.0125 in x. The sign does not reach the
    // speed parameter, which is built from a length.
    const float x = -1.0f * 0.75f * 1.35f;
    EXPECT_NEAR(rig.motor->MoveInput().x, x, 1e-5f);
    EXPECT_NEAR(SpeedParameter(rig), 0.5103f, 1e-4f);  // body at rest: 2.8 x 1.0125 x 0.18
    // Released: back to the walk on the next update.
    rig.character->SetFlag16(false);
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCSecondMoveState");
}

TEST_F(KindCLocomotionTest, TheMainIdleRestsWhileExhaustedThenPicksItsIdleOnce) {
    const KindCRig rig(false, [](KindCRig& r) {
        InMainIdle(r);
        r.Exhaust();
    });
    KindCRig::Frames(2);
    ASSERT_EQ(rig.Current(), "KindCMainIdleState");
    EXPECT_TRUE(Plays(rig, 22));
    // Two frames but one rest: it is entered once and not repeated by the next update.
    EXPECT_EQ(rig.character->rests, 1);
    EXPECT_EQ(rig.character->behaviourRuns, 0);
    rig.character->ReceiveCommand(12);
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCMainIdleState") << "nothing is forwarded while exhausted";
    EXPECT_TRUE(Plays(rig, 22));

    rig.stamina->SetValue(100.0f);
    KindCRig::Frames(2);
    EXPECT_TRUE(Plays(rig, 24)) << "facing +x";
    EXPECT_EQ(rig.character->behaviourRuns, 2);
    // Chosen once: another animation stays.
    rig.character->Animation().CrossFade(1, 0.0f, 0.0f);
    // If the idle chose again on each update, 24 would be back after these frames.
    KindCRig::Frames(2);
    EXPECT_TRUE(Plays(rig, 1));

    rig.character->SetCommandLatch(true);
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCGuardState");
}

TEST_F(KindCLocomotionTest, TheMainIdleIgnoresAttacksWhileAHitOrAFinishedBlockShows) {
    // Animation, progress and command decide together. 49 blocks 17 and 20 while still playing; 46
    // blocks them once played through but lets 12 pass; 46 still playing lets 17 pass, and so does
    // 24 when finished.
    const struct {
        int animation;
        bool finished;
        int command;
        bool forwarded;
    } cases[] = {{49, false, 17, false}, {49, false, 20, false}, {46, true, 20, false}, {46, true, 17, false},
                 {46, true, 12, true},   {46, false, 17, true},  {24, true, 17, true}};
    for (const auto& c : cases) {
        const KindCRig rig(false, InMainIdle);
        KindCRig::Frames(2);
        rig.character->Animation().CrossFade(c.animation, 0.0f, 0.0f);
        if (c.finished) PlayThrough(rig, c.animation);
        else KindCRig::Frames();
        rig.character->ReceiveCommand(c.command);
        KindCRig::Frames();
        EXPECT_EQ(rig.Current() != "KindCMainIdleState", c.forwarded) << c.animation << " " << c.command;
    }
}

TEST_F(KindCLocomotionTest, TheMainSprintReleasesOnlyAfterMoreThanATenthOfASecond) {
    // At 20 frames a second a frame lasts 0.05 s: two frames make 0.1 s, which is not yet more
    // than the limit, and the third makes 0.15 s.
    Player::SetFrameRate(20);
    const KindCRig rig(false, InMainIdle);
    rig.MakePlayer();
    KindCRig::Frames();
    rig.IntoSprint();
    ASSERT_EQ(rig.Current(), "KindCMainSprintState");
    rig.character->SetFlag16(false);
    KindCRig::Frames(2);
    EXPECT_EQ(rig.Current(), "KindCMainSprintState") << "0.1 s exactly";
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCMainMoveState");

    // Exhausted: at once (and the walk then stops).
    rig.IntoSprint();
    ASSERT_EQ(rig.Current(), "KindCMainSprintState");
    // IntoSprint has set the sprint flag again, so leaving after a single frame is due to the
    // empty stamina and not to a release.
    rig.Exhaust();
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCMainMoveState");
}

TEST_F(KindCLocomotionTest, MainSprintFactorsByTagAndScript) {
    for (const bool player : {false, true}) {
        const KindCRig rig(false, InMainIdle);
        rig.params->MainSprintSpeedX = 2.0f;
        rig.params->MainSprintSpeedZ = 3.0f;
        if (player) rig.MakePlayer();
        KindCRig::Frames();
        rig.IntoSprint();
        ASSERT_EQ(rig.Current(), "KindCMainSprintState");
        // With 1 on both axes the move velocity equals the factors. It also shows that diagonal
        // input is not normalised, which would turn the 2 in x into about 1.41.
        rig.character->ReceiveMoveInput(Vector2(1.0f, 1.0f));
        KindCRig::Frames();
        const Vector3 expected = player ? Vector3(2.0f, 0.0f, 3.0f) : Vector3(0.75f, 0.0f, 0.9f);
        EXPECT_NEAR(Vector3::Distance(rig.motor->MoveInput(), expected), 0.0f, 1e-5f) << player;
        // Body at rest: 2.8 x |(2, 3)| x 0.18, or 2.8 x |(0.75, 0.9)| x 0.18.
        EXPECT_NEAR(SpeedParameter(rig), player ? 1.8172f : 0.5905f, 1e-4f) << player;
    }
}

TEST_F(KindCLocomotionTest, APlayerSprintEndsWithoutAControllerInTheScene) {
    // An exception thrown during a frame is caught by the engine's loop and counted, so it would
    // not fail the test by itself; the count is compared at the end.
    const int64_t before = Player::exceptionsCaught();
    const KindCRig rig(false, InMainIdle);
    rig.MakePlayer();
    GameState::TargetHolder.SetValue(Ref<CharacterBase>(rig.character.get()));
    KindCRig::Frames();
    rig.IntoSprint();
    ASSERT_EQ(rig.Current(), "KindCMainSprintState");
    EXPECT_FALSE(GameState::TargetHolder.Value()) << "the sprint clears the target";
    // A scene directory without a player controller, then none at all.
    auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    directory->Registry = std::make_shared<SceneNamedObjectRegistry>();
    GlobalGameState::SetSceneObjects(directory);
    rig.character->SetFlag16(false);
    rig.character->ReceiveMoveInput(Vector2(0.0f, 0.0f));
    // Twelve frames cover the release delay of a tenth of a second and the walk's own stop at zero
    // input.
    KindCRig::Frames(12);
    EXPECT_EQ(rig.Current(), "KindCMainIdleState");
    GlobalGameState::SetSceneObjects({});
    rig.IntoSprint();
    ASSERT_EQ(rig.Current(), "KindCMainSprintState");
    rig.character->SetFlag16(false);
    rig.character->ReceiveMoveInput(Vector2(0.0f, 0.0f));
    KindCRig::Frames(12);
    EXPECT_EQ(rig.Current(), "KindCMainIdleState");
    EXPECT_EQ(Player::exceptionsCaught(), before);
}

}  // namespace
}  // namespace kindctest
