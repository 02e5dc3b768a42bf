/*
 * Exercises the kind-B character's take-off, airborne, landing and attack states on a real rig
 * with ground collider, footing probe and animator. Input reaches the machine on two paths: Step
 * sends an event straight to it, while ReceiveCommand and ReceiveMoveInput go through the
 * character, whose current state decides what to do with them. Nothing moves by itself here, so a
 * test places the feet, finishes the animation and runs the updates by hand. A command takes
 * effect in the machine update that follows it, so the order of placing, commanding and updating
 * is part of what is tested.
 */
#include "KindBFixture.h"

#include "character/hits/AttackHitModule.h"
#include "states/kindb/attacks/KindBAirAttackState.h"
#include "states/kindb/attacks/KindBSecondAttackState.h"
#include "states/kindb/attacks/KindBSprintAttackState.h"
#include "src/presentation/AudioFixture.h"

#include "support/GameStateFixture.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

namespace kindbtest {
namespace {

class KindBJumpAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
    }
    // Puts the feet at height and runs one motor step: the footing probe looks for the ground
    // (the motor itself stays off, so that only the states move the character).
    static void PlaceAt(KindBRig& rig, float height) {
        rig.root->transform()->set_position(Vector3(0.0f, height, 0.0f));
        // Hands the new position to the physics scene before the motor step, so that the probe
        // does not work with the old one.
        Physics::SyncTransforms();
        rig.motor->FixedUpdate();
    }
    // The attack module of the machine's state of class S.
    template <class S>
    static const AttackHitModule* AttackModuleOf(KindBRig& rig) {
        // Compares exact dynamic types, so a state derived from S does not match, and the
        // static_cast below needs no check of its own. The result is null when the state is absent
        // or has no attack module, and it must not outlive the rig.
        for (const auto& state : rig.Machine().States()) {
            const auto& candidate = *state;
            if (typeid(candidate) != typeid(S)) continue;
            const auto* typed = static_cast<const S*>(state.get());
            for (const auto& module : typed->GetModules())
                if (const auto* attack = dynamic_cast<const AttackHitModule*>(module.get())) return attack;
        }
        return nullptr;
    }
};

TEST_F(KindBJumpAttackTest, TheTakeOffDropsCommandsBeforeItsFirstUpdateAndWhileGrounded) {
    KindBRig rig;
    PlaceAt(rig, 0.0f);
    ASSERT_TRUE(rig.motor->IsGrounded());
    rig.Machine().Update();
    ASSERT_TRUE(rig.Step(12));
    ASSERT_EQ(rig.Current(), "KindBJumpState");

    // Step ran the update that entered the jump, but the jump has not had an update of its own
    // yet. The command therefore falls into the gap in which it is dropped, although the feet are
    // already in the air.
    PlaceAt(rig, 2.0f);
    rig.character->ReceiveCommand(17);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBJumpState") << "before the first update the hold is not active";
    EXPECT_TRUE(rig.motor->JumpButtonHeld());

    // The jump has now had its first update, so only the ground contact is left to hold the
    // command back.
    PlaceAt(rig, 0.0f);
    rig.character->ReceiveCommand(17);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBJumpState") << "still on the ground";

    // Airborne and past the first update, the empty stamina is the only thing left to stop 17 and
    // 20. That 63 then gets through shows that the state does take commands at this point.
    PlaceAt(rig, 2.0f);
    rig.stamina->SetDepleted(true);
    rig.character->ReceiveCommand(17);
    rig.character->ReceiveCommand(20);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBJumpState") << "attacks need stamina";
    rig.character->ReceiveCommand(63);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBAirAttackState");
}

TEST_F(KindBJumpAttackTest, TheTakeOffEndsInTheAirborneStateWhichLandsOnTheGround) {
    KindBRig rig;
    PlaceAt(rig, 2.0f);
    rig.Machine().Update();
    rig.Step(12);
    rig.FinishAnimation();
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBAirborneState");
    rig.params->AirMoveSpeed = 0.5f;
    // The stick's x goes to world x and its y to world z, both times AirMoveSpeed: 0.5 x 0.5 =
    // 0.25 and -1 x 0.5 = -0.5.
    rig.character->ReceiveMoveInput(Vector2(0.5f, -1.0f));
    EXPECT_EQ(rig.motor->MoveInput(), Vector3(0.25f, 0.0f, -0.5f)) << "air control";
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBAirborneState");
    PlaceAt(rig, 0.0f);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBLandState");
    EXPECT_FALSE(rig.motor->JumpButtonHeld());
    rig.character->ReceiveMoveInput(Vector2(0.5f, 0.0f));
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBSecondMoveState") << "move input ends the landing at once";
}

TEST_F(KindBJumpAttackTest, TheAirAttackLandsOnContactWithAFootstep) {
    orvane::testing::AudioContent audio;
    const Ref<AssetManager> manager = orvane::testing::AudioContent::MakeReadyManager(orvane::testing::AudioContent::BundledCatalog());
    const Ref<sound::SoundManager> kit = GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    KindBRig rig;
    PlaceAt(rig, 2.0f);
    rig.Machine().Update();
    rig.Step(12);
    rig.Step(17);
    ASSERT_EQ(rig.Current(), "KindBAirAttackState");
    rig.params->AirMoveSpeed = 0.5f;
    rig.character->ReceiveMoveInput(Vector2(-1.0f, 0.0f));
    EXPECT_EQ(rig.motor->MoveInput(), Vector3(-0.5f, 0.0f, 0.0f));
    // Step bypasses ReceiveCommand, so the list would only hold a command raised by the move
    // input, which points against the facing here.
    EXPECT_TRUE(rig.character->commands.empty()) << "the air attack does not turn";
    rig.Machine().Update();
    ASSERT_EQ(rig.Current(), "KindBAirAttackState");

    // Drops the calls recorded during the take-off and the attack, so that the count below covers
    // the touchdown update alone.
    sound::SoundManager::ClearRecorded();
    PlaceAt(rig, 0.0f);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBLandState") << "long before the attack's animation ends";
    EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
    size_t steps = 0;
    for (const auto& call : sound::SoundManager::Recorded()) steps += call.operation == "Play";
    EXPECT_EQ(steps, 2u) << "the attack's footstep, then the landing's";
}

TEST_F(KindBJumpAttackTest, TheSprintLeapReturnsToTheSprintWhileTheStickIsHeld) {
    for (const bool held : {true, false}) {
        KindBRig rig;
        rig.Machine().Update();
        rig.Step(1);
        rig.Step(61);
        ASSERT_TRUE(rig.Step(17));
        ASSERT_EQ(rig.Current(), "KindBSprintAttackState");
        // The rig faces +x, so forward plus up is (1, 1, 0), and a leap speed of 5 gives (5, 5,
        // 0).
        const Vector3 launch = rig.root->GetComponent<Rigidbody>()->velocity();
        EXPECT_LT((launch - Vector3(5.0f, 5.0f, 0.0f)).magnitude(), 1e-3f) << "(forward + up) x the leap speed";
        // Sent in both runs, so the stick alone decides between the two end states.
        rig.character->ReceiveCommand(58);
        rig.character->ReceiveMoveInput(held ? Vector2(0.8f, 0.0f) : Vector2::zero());
        rig.FinishAnimation();
        rig.Machine().Update();
        EXPECT_EQ(rig.Current(), held ? "KindBSprintState" : "KindBSecondIdleState");
    }
}

TEST_F(KindBJumpAttackTest, TheGroundAttackHitsWithTheAttackValueTheOthersWithTheLevel) {
    // The level is set in beforeSetup, which runs ahead of the character's Setup. The factors are
    // read before the first machine update, so they have to be settled by Setup itself.
    KindBRig rig(Options{.beforeSetup = [](KindBRig& r) { r.params->Level = 7; }});
    ASSERT_NE(AttackModuleOf<KindBSecondAttackState>(rig), nullptr);
    // 42 is the value the rig gives its StrengthStat; the other two attacks take the 7 of Level.
    EXPECT_FLOAT_EQ(AttackModuleOf<KindBSecondAttackState>(rig)->HitFactor, 42.0f);
    EXPECT_FLOAT_EQ(AttackModuleOf<KindBAirAttackState>(rig)->HitFactor, 7.0f);
    EXPECT_FLOAT_EQ(AttackModuleOf<KindBSprintAttackState>(rig)->HitFactor, 7.0f);

    rig.Machine().Update();
    rig.Step(17);
    ASSERT_EQ(rig.Current(), "KindBSecondAttackState");
    rig.character->ReceiveCommand(17);
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBSecondAttackState") << "commands are not acted on";
    rig.FinishAnimation();
    rig.Machine().Update();
    EXPECT_EQ(rig.Current(), "KindBSecondIdleState");
}

}  // namespace
}  // namespace kindbtest
