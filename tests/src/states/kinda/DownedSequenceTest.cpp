// The kind-A airborne hit reactions and the downed sequence, on the real kind-A tables.
#include "DownedFixture.h"

#include "gameplay/status/CharacterStatusRegistry.h"
#include "states/kinda/hits/ActionState42_01.h"
#include "states/kinda/hits/ActionState43_01.h"
#include "states/kinda/downed/ActionState51_01.h"
#include "states/kinda/downed/ActionState51_02.h"
#include "states/kinda/downed/ActionState51_03.h"
#include "states/kinda/downed/ActionState51_04.h"
#include "states/kinda/hits/ActionState52_01.h"
#include "states/kinda/hits/ActionState53_01.h"
#include "states/kinda/downed/ActionState54_01.h"
#include "states/kinda/downed/ActionState54_02.h"

namespace kindatest {
namespace {

// Each test builds rigs in its body and drives them with numbered events and commands, stepping
// frames between. The scene is a fixture member, so its services exist before the first rig and
// outlive the last. The two helpers bring a rig to a common starting state: the airborne reaction,
// or lying after a frontal knock-down. From there the tests follow one chain: reaction or
// knock-down, lying (54), struck while lying (51_02, 51_04), getting up (51_03). DownedTime, kept
// on the character and not on a state, ties these steps together.
class DownedSequence : public ::testing::Test {
protected:
    DownScene scene;

    // Into the airborne reaction from the front (through the knock-back, 47, whose 42 leads there).
    static void IntoAirReaction(const DownRig& rig) {
        // Enter steps a frame after each event, so 47 is already current when 42 is sent.
        // Grounding is left to the caller, since it decides whether the reaction can land.
        ASSERT_TRUE(rig.Enter(47));
        ASSERT_TRUE(rig.Enter(42));
        ASSERT_TRUE(rig.In<ActionState42_01>());
    }
    // Knocked down from the front (52) and lying (54_02) once the knock-down animation has ended.
    static void IntoLyingFront(const DownRig& rig) {
        // Grounded first, so the whole knock-down plays on the ground; the wait for 54_02 is
        // capped at 600 frames.
        rig.Ground(true);
        ASSERT_TRUE(rig.Enter(52));
        ASSERT_TRUE(rig.In<ActionState52_01>());
        ASSERT_TRUE(rig.StepUntilIn<ActionState54_02>());
    }
};

TEST_F(DownedSequence, TheAirRecoveryArmsOnlyWithinItsHeightOfTheGround) {
    DownRig rig;
    auto ground = MakeGround(0.0f);
    rig.params->AirRecoverHeight = 0.5f;
    rig.Ground(false);
    // 3.0 above the ground top at 0 is well outside the 0.5 recovery height. The probe stays
    // ungrounded throughout, so height alone changes between the two halves.
    rig.root->transform()->set_position(Vector3(0.0f, 3.0f, 0.0f));
    Physics::SyncTransforms();
    IntoAirReaction(rig);
    Player::Step(5);
    EXPECT_FALSE(rig.State<ActionState42_01>().RecoverArmed());
    rig.Command(13);
    Player::Step();
    EXPECT_TRUE(rig.In<ActionState42_01>()) << "command 13 does nothing unarmed";
    // 0.3 is within 0.5. The sync hands the new position to physics before the frame that has to
    // arm the recovery.
    rig.root->transform()->set_position(Vector3(0.0f, 0.3f, 0.0f));
    Physics::SyncTransforms();
    Player::Step();
    EXPECT_TRUE(rig.State<ActionState42_01>().RecoverArmed());
    rig.Command(13);
    Player::Step();
    EXPECT_EQ(rig.CurrentId(), 16) << "the air recovery (69)";
}

TEST_F(DownedSequence, AnAirReactionLandsOncePerEntryAndGoesDownOnItsSide) {
    DownRig rig;
    rig.Ground(false);
    IntoAirReaction(rig);
    Player::Step(3);
    EXPECT_FALSE(rig.State<ActionState42_01>().Landed()) << "not grounded";
    rig.Ground(true);
    EXPECT_TRUE(Player::RunUntil([&] { return rig.State<ActionState42_01>().Landed(); }, 30))
        << "on a grounded frame while 67 is current";
    // Cleared before the event, because Enter runs a frame itself and a grounded one could land
    // the new entry before the check below.
    rig.Ground(false);
    ASSERT_TRUE(rig.Enter(42)) << "struck again in the reaction";
    EXPECT_FALSE(rig.State<ActionState42_01>().Landed()) << "each entry lands anew";
    rig.Ground(true);
    ASSERT_TRUE(rig.StepUntilIn<ActionState54_02>()) << "55 once animation 67 has ended on the ground";

    // The opposite side: 48 then 43 leads to 43_01, and from there down to 54_01 instead of 54_02.
    DownRig back;
    back.Ground(true);
    ASSERT_TRUE(back.Enter(48));
    ASSERT_TRUE(back.Enter(43));
    ASSERT_TRUE(back.In<ActionState43_01>());
    back.Command(51);  // the full down gauge
    Player::Step();
    EXPECT_TRUE(back.In<ActionState54_01>());
}

TEST_F(DownedSequence, TheDownedDurationScalesOnlyThePlayersByTheDownModifier) {
    DownRig other;
    DownRig player(DownOptions{.player = true});
    other.params->DownedDurationBase = 2.0f;
    player.params->DownedDurationBase = 2.0f;
    // Held by reference, so each write to Rate below changes the modifier that DownDurationOf
    // reads: 2.0 * 1.5 = 3.0 for the player, while the other character stays at 2.0.
    auto& slot = CharacterStatusRegistry::Instance()->MealModifier(CharacterStatusRegistry::DownKind);
    slot.Rate = 0.0f;
    EXPECT_FLOAT_EQ(ActionState54_02::DownDurationOf(*player.character), 2.0f) << "modifier 0 counts as 1";
    slot.Rate = 1.5f;
    EXPECT_FLOAT_EQ(ActionState54_02::DownDurationOf(*player.character), 3.0f);
    EXPECT_FLOAT_EQ(ActionState54_02::DownDurationOf(*other.character), 2.0f);
    // Back to 0, which counts as 1, so the shared modifier is neutral again.
    slot.Rate = 0.0f;
}

TEST_F(DownedSequence, CommandsWhileLyingAttackOrGetUpOnlyAfterTheirDelays) {
    struct Case {
        const char* name;
        float attackDelay;
        float recoverDelay;
        float downedTime;
        int32_t command;
        // 54 means still lying, 17 the attack and 51 getting up.
        int32_t expectedId;
    };
    // In the last row 1.1 s is short of the 2.0 attack delay but past the 1.0 recovery delay, so
    // 20 falls back to getting up.
    const Case cases[] = {
        {"17 too early", 0.5f, 1.0f, 0.2f, 17, 54},   {"13 too early", 0.5f, 1.0f, 0.2f, 13, 54},
        {"17 attacks", 0.5f, 1.0f, 0.6f, 17, 17},     {"20 attacks", 0.5f, 1.0f, 0.6f, 20, 17},
        {"13 before recovery", 0.5f, 1.0f, 0.6f, 13, 54}, {"13 gets up", 0.5f, 1.0f, 1.1f, 13, 51},
        {"20 before its delay gets up", 2.0f, 1.0f, 1.1f, 20, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DownRig rig;
        // Far longer than any downed time in the table, so lying cannot run out by itself and pass
        // for the command's effect.
        rig.params->DownedDurationBase = 10.0f;
        rig.params->DownedAttackDelay = c.attackDelay;
        rig.params->DownedRecoverDelay = c.recoverDelay;
        IntoLyingFront(rig);
        // Not zero, so the reset checked below is visible.
        rig.downGauge->SetValue(40);
        // Overwrites the time gathered so far, which spares waiting out the delays. The one frame
        // stepped after the command adds too little to cross a threshold.
        rig.character->DownedTime = c.downedTime;
        rig.Command(c.command);
        Player::Step();
        EXPECT_EQ(rig.CurrentId(), c.expectedId);
        if (c.expectedId != 54) {
            EXPECT_EQ(rig.downGauge->Value(), 0) << "getting up resets the down gauge";
            // A small bound instead of zero leaves room for a frame's time being added after the
            // reset.
            EXPECT_LT(rig.character->DownedTime, 0.05f) << "and the downed time";
        }
    }
}

TEST_F(DownedSequence, LyingEndsAfterTheDownedDuration) {
    DownRig rig;
    rig.params->DownedDurationBase = 1.0f;
    IntoLyingFront(rig);
    EXPECT_FLOAT_EQ(rig.State<ActionState54_02>().DownDuration(), 1.0f);
    // At 60 frames a second, 50 frames are about 0.83 s and the further 20 reach about 1.17 s, so
    // the two waits bracket the 1.0 s duration.
    EXPECT_FALSE(Player::RunUntil([&] { return !rig.In<ActionState54_02>(); }, 50));
    ASSERT_TRUE(Player::RunUntil([&] { return !rig.In<ActionState54_02>(); }, 20));
    EXPECT_TRUE(rig.In<ActionState51_03>());
}

TEST_F(DownedSequence, HitsWhileDownKeepTheDownedTimeAndTheKnockDownIsNotInterrupted) {
    DownRig rig;
    // The rig at x = 0 faces positive x, so an attacker at -2 strikes its back, matching the 53
    // side used here.
    DownRig attacker(DownOptions{.x = -2.0f});  // behind
    rig.params->DownedDurationBase = 10.0f;
    rig.Ground(true);
    ASSERT_TRUE(rig.Enter(53));
    rig.Deliver(MakeDownHit(attacker, {.hitKind = 0}));
    Player::Step();
    EXPECT_TRUE(rig.In<ActionState53_01>()) << "an ordinary hit only damages the knock-down";
    EXPECT_EQ(rig.Record().LastDamage, 5);
    ASSERT_TRUE(rig.StepUntilIn<ActionState54_01>());
    // 30 frames are about 0.5 s of lying, enough to tell a kept downed time from one restarted by
    // the hit.
    Player::Step(30);
    const float lying = rig.character->DownedTime;
    EXPECT_GT(lying, 0.4f);
    rig.Deliver(MakeDownHit(attacker, {.hitKind = 0}));
    Player::Step();
    ASSERT_TRUE(rig.In<ActionState51_02>());
    EXPECT_GE(rig.character->DownedTime, lying);
    ASSERT_TRUE(rig.StepUntilIn<ActionState54_01>());
    // The total has to grow across the struck state as well; a reset on entering 51_02 or on
    // returning to 54_01 would fail here.
    EXPECT_GT(rig.character->DownedTime, lying + 0.4f) << "the struck time adds to the downed time";
}

TEST_F(DownedSequence, ReenteringTheStruckStateWhileItsAnimationIsCurrentWaitsForTheRestart) {
    DownRig rig;
    DownRig attacker(DownOptions{.x = -2.0f});
    rig.params->DownedDurationBase = 10.0f;
    rig.Ground(true);
    ASSERT_TRUE(rig.Enter(53));
    ASSERT_TRUE(rig.StepUntilIn<ActionState54_01>());
    ASSERT_TRUE(rig.Enter(43));
    ASSERT_TRUE(rig.In<ActionState51_02>());
    EXPECT_FALSE(rig.State<ActionState51_02>().Replaying());
    ASSERT_TRUE(rig.StepUntilIn<ActionState54_01>()) << "0 when animation 97 has ended";
    // Preconditions of the second entry: lying has left the animator on the finished 97, so its
    // normalized time is already at least 1 when the state is entered again.
    ASSERT_TRUE(rig.Playing(97));
    ASSERT_GE(rig.Info().normalizedTime(), 1.0f);
    ASSERT_TRUE(rig.Enter(43));
    ASSERT_TRUE(rig.In<ActionState51_02>());
    EXPECT_TRUE(rig.State<ActionState51_02>().Replaying()) << "97 was still current";
    Player::Step(3);
    EXPECT_TRUE(rig.In<ActionState51_02>()) << "the finished animation of the last entry does not end this one";
    // In is tested before State because State casts to a reference and throws std::bad_cast when
    // another state is current.
    ASSERT_TRUE(Player::RunUntil([&] { return !rig.In<ActionState51_02>() || !rig.State<ActionState51_02>().Replaying(); }, 60));
    EXPECT_TRUE(rig.In<ActionState51_02>()) << "97 restarted; its end is still to come";
    EXPECT_LT(rig.Info().normalizedTime(), 1.0f);
    EXPECT_TRUE(rig.StepUntilIn<ActionState54_01>());
}

TEST_F(DownedSequence, AFullDownGaugeGetsAStruckCharacterUpAtOnce) {
    DownRig rig;
    IntoLyingFront(rig);
    rig.status->Animation->CrossFade(95, 0.0f, 0.0f);  // the struck animation this state waits for
    Player::Step();
    ASSERT_TRUE(rig.Playing(95));
    ASSERT_TRUE(rig.Enter(42));
    ASSERT_TRUE(rig.In<ActionState51_04>());
    rig.Command(51);  // what the gauge module sends when the gauge is full
    Player::Step();
    EXPECT_TRUE(rig.In<ActionState51_03>());
}

TEST_F(DownedSequence, GettingUpReadiesTheStanceFirstUnlessItIsReady) {
    for (const bool stance : {false, true}) {
        SCOPED_TRACE(stance);
        DownRig rig;
        rig.params->DownedDurationBase = 0.1f;
        // Set after the rig's Setup with kind 1 but before getting up starts, so the outline
        // choice sees 12.
        rig.character->KindCode = 12;  // a shared kind: outline profile 3 while getting up
        IntoLyingFront(rig);
        ASSERT_TRUE(rig.StepUntilIn<ActionState51_03>());
        EXPECT_EQ(rig.character->HighlightMode(), 3);
        // Set while 51_03 is already running: the exit must follow the stance as it stands then,
        // to 9 when ready and to 10 when not.
        rig.character->SetStanceMode(stance);
        ASSERT_TRUE(Player::RunUntil([&] { return !rig.In<ActionState51_03>(); }, 120));
        EXPECT_EQ(rig.CurrentId(), stance ? 9 : 10);
        EXPECT_EQ(rig.character->HighlightMode(), 1);
    }
}

}  // namespace
}  // namespace kindatest
