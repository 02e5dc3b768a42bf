/*
 * Checks the jump cycle, the ground and sprint attacks, the attack power and the item action of a
 * kind-C rig, mostly one that idles in the second idle. A test sends a command from the idle or
 * the sprint and then follows the machine by state name, with RunInto collecting the path where
 * the order of states matters. The leap tests make the rigidbody dynamic for the launch and
 * kinematic again afterwards, so that the later checks do not depend on the flight.
 */
#include "KindCFixture.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/character/AsyncParticleController.h"
#include "gameplay/ItemService.h"
#include "support/ReadyPickup.h"
#include "engine/particles/ParticleSystem.h"
#include "character/hits/AttackHitModule.h"
#include "states/kindc/ground/KindCJumpState.h"
#include "states/kindc/attacks/KindCLeapAttackState.h"
#include "states/kindc/attacks/KindCSecondAttackState.h"
#include "states/kindc/attacks/KindCSprintAttackState.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kindctest {
namespace {

class KindCJumpAndAttackTest : public KindCTest {
protected:
    // Registers no status, unlike the main-mode setup, so a rig built with this alone starts in
    // the second idle.
    static void Quiet(KindCRig& rig) { rig.regen->set_enabled(false); }
    // Runs frames (at most two seconds) until the character is in the state; the states seen on the way.
    static std::vector<std::string> RunInto(const KindCRig& rig, const std::string& state) {
        std::vector<std::string> seen;
        Player::RunUntil(
            [&] {
                // A state is added only when it differs from the last one, so ten frames in one
                // state give one entry, and the state at the first check is included. If the time
                // runs out, the list ends in some other state, which is what the checks on back()
                // catch.
                if (seen.empty() || seen.back() != rig.Current()) seen.push_back(rig.Current());
                return rig.Current() == state;
            },
            120);
        return seen;
    }
};

TEST_F(KindCJumpAndAttackTest, TheJumpCycleTakesOffFliesAndLands) {
    const KindCRig rig(false, Quiet);
    KindCRig::Frames();
    ASSERT_TRUE(rig.Ground());
    ASSERT_TRUE(rig.Step(12));
    ASSERT_EQ(rig.Current(), "KindCJumpState");
    EXPECT_TRUE(rig.motor->JumpButtonHeld());
    // Still on the ground: a command is dropped.
    rig.character->ReceiveCommand(49);
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCJumpState");
    // Airborne and held: sent.
    rig.mover->ForceUngrounded(1.0f);
    ASSERT_FALSE(rig.Ground());
    rig.character->ReceiveCommand(0);
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCAirborneState");
    // An attack in the air changes nothing; grounded again, it lands and then idles.
    rig.character->ReceiveCommand(17);
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCAirborneState");
    rig.character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
    // The stick is at a full 1.0, so the input passed to the motor equals the air speed itself.
    EXPECT_NEAR(rig.motor->MoveInput().x, rig.params->AirMoveSpeed, 1e-6f);
    // The limit of 120 frames is 2 s, which leaves room for the 1 s of forced time and the fall
    // after it.
    Player::RunUntil([&] { return rig.Ground(); }, 120);
    KindCRig::Frames();
    EXPECT_EQ(rig.Current(), "KindCLandState");
    EXPECT_FALSE(rig.motor->JumpButtonHeld());
    EXPECT_EQ(RunInto(rig, "KindCSecondIdleState").back(), "KindCSecondIdleState");
}

TEST_F(KindCJumpAndAttackTest, TheTakeOffHandsOverWhenItsAnimationEnds) {
    const KindCRig rig(false, Quiet);
    KindCRig::Frames();
    ASSERT_TRUE(rig.Step(12));
    // No command follows the 12, so the end of the take-off animation is left to lead on.
    // Comparing the whole list also shows that no other state comes between.
    const auto seen = RunInto(rig, "KindCAirborneState");
    EXPECT_EQ(seen, (std::vector<std::string>{"KindCJumpState", "KindCAirborneState"}));
}

TEST_F(KindCJumpAndAttackTest, TheGroundAttackLeapsAndStaysUngroundedAFifthOfASecond) {
    const KindCRig rig(false, Quiet);
    KindCRig::Frames();
    ASSERT_TRUE(rig.Ground());
    rig.rigidbody->set_isKinematic(false);
    ASSERT_TRUE(rig.Step(17));
    ASSERT_EQ(rig.Current(), "KindCSecondAttackState");
    const Vector3 forward = rig.root->transform()->forward();
    // Forward and up each have length 1, so the launch has 5 along each of them, a speed of about
    // 7.07 in all.
    EXPECT_NEAR(Vector3::Distance(rig.rigidbody->velocity(), (forward + Vector3::up()) * 5.0f), 0.0f, 1e-4f);
    EXPECT_TRUE(KindCState::IsZero(rig.motor->MoveInput()));
    // Held on the ground again: only the forced time keeps it ungrounded.
    rig.rigidbody->set_isKinematic(true);
    // One grounding per frame of 1/60 s: 0.2 s is 12 frames.
    int ungrounded = 0;
    // Ground is tested before each frame is run, so the first count belongs to the moment right
    // after the attack was entered.
    for (int frame = 0; frame < 20; ++frame) {
        if (!rig.Ground()) ++ungrounded;
        KindCRig::Frames();
    }
    // One frame either side of 12 is allowed, because steps of 1/60 s need not add up to exactly
    // 0.2 s.
    EXPECT_GE(ungrounded, 11);
    EXPECT_LE(ungrounded, 13);
    EXPECT_EQ(RunInto(rig, "KindCSecondIdleState").back(), "KindCSecondIdleState");
}

TEST_F(KindCJumpAndAttackTest, TheSprintAttackAlwaysReturnsToTheSprint) {
    const KindCRig rig(false, Quiet);
    // Differs from the 5 of the ground attack, so that an upward speed of 2 points to this field.
    rig.character->LeapSpeed = 2;
    KindCRig::Frames();
    rig.IntoSprint();
    ASSERT_EQ(rig.Current(), "KindCSprintState");
    rig.rigidbody->set_isKinematic(false);
    rig.character->ReceiveCommand(17);
    KindCRig::Frames();
    ASSERT_EQ(rig.Current(), "KindCSprintAttackState");
    EXPECT_NEAR(rig.rigidbody->velocity().y, 2.0f, 1e-4f) << "the owner's leap speed";
    rig.rigidbody->set_isKinematic(true);
    // The stick is released during the attack; it still ends in the sprint, which then decides.
    const auto seen = RunInto(rig, "KindCSecondMoveState");
    EXPECT_EQ(seen, (std::vector<std::string>{"KindCSprintAttackState", "KindCSprintState", "KindCSecondMoveState"}));
}

TEST_F(KindCJumpAndAttackTest, AttacksTakeTheirPowerFromStatusAndRecord) {
    const KindCRig rig(false, [](KindCRig& r) {
        Quiet(r);
        r.params->Level = 7;
        r.status->Strength->SetPercentBonus(50);  // 18 with the bonus, 12 stored
    });
    KindCRig::Frames();
    int found = 0;
    for (const auto& state : rig.Machine().States()) {
        const auto* attack = dynamic_cast<const KindCState*>(state.get());
        const bool leap = dynamic_cast<const KindCLeapAttackState*>(state.get()) != nullptr;
        // Takes the states with id 63 and those of the leap attack class; other states are passed
        // over.
        if (!attack || (attack->StateId() != 63 && !leap)) continue;
        const AttackHitModule* module = nullptr;
        // Keeps the first attack hit module in the list. If there is none, the pointer stays null
        // and the assertion below stops the test.
        for (const auto& m : attack->GetModules())
            if (!module) module = dynamic_cast<const AttackHitModule*>(m.get());
        ASSERT_TRUE(module);
        const bool ground = dynamic_cast<const KindCSecondAttackState*>(attack) != nullptr;
        // The ground attack and the leap attacks use the stored strength of 12, not the 18 with
        // its bonus. The remaining state with id 63 takes the level from the record, 7.
        EXPECT_FLOAT_EQ(module->HitFactor, ground || leap ? 12.0f : 7.0f)
            << attack->StateId() << ": the current attack value, without bonuses";
        ++found;
    }
    // Without this count, a filter that matched no state would let the test pass with nothing
    // checked.
    EXPECT_EQ(found, 3);
}

TEST_F(KindCJumpAndAttackTest, TheItemActionStartsTheEffectWhenThereIsOneAndReturnsAtOnce) {
    for (const bool main : {false, true}) {
        const KindCRig rig(false, [main](KindCRig& r) {
            Quiet(r);
            // This status makes the rig idle in the main idle, so the return is tested for both
            // idles.
            if (main) RegisterStatus(KindCRig::DefaultId)->ScriptFlag = true;
        });
        KindCRig::Frames();
        ASSERT_TRUE(rig.Step(2));
        EXPECT_EQ(rig.Current(), main ? "KindCMainIdleState" : "KindCSecondIdleState");
        // The machine is already back in its idle, so the previous id is the trace the item action
        // leaves.
        EXPECT_EQ(rig.character->PreviousStateId(), 2) << "entered and left the item action in one update";
    }
    // With an effect controller: started, not awaited.
    CharacterStatusRegistry::Instance()->Clear();
    // The main-mode status from the loop's last pass has been cleared, so this rig starts in the
    // second idle again.
    const KindCRig rig(false, Quiet);
    KindCRig::Frames();
    auto effectObject = GameObject::Create("ItemEffect");
    auto particles = effectObject->AddComponent<ParticleSystem>();
    particles->main().set_loop(true);
    auto effect = effectObject->AddComponent<AsyncParticleController>();
    effect->Particles = particles;
    // Stopped by hand, so that playing at the end has to come from the item action. The loop
    // setting keeps the effect from running out before it is checked.
    particles->Stop();
    testsupport::AddReadyPickup(effect);
    ASSERT_TRUE(rig.Step(2));
    EXPECT_EQ(rig.Current(), "KindCSecondIdleState");
    EXPECT_TRUE(particles->isPlaying()) << "the effect plays";
    // The item service is reached through the global state and would otherwise still hold the
    // pickup when the test ends.
    GlobalGameState::Items()->RemovePickup(effect);
}

}  // namespace
}  // namespace kindctest
