/*
 * Checks how a kind C character picks its start state, which transitions its two tables hold, and
 * how it answers turns, dodges and cost checks. State tests build a KindCRig, let Frames() bring
 * the machine into its start state, then fire events with Step() and read Current(). The others
 * call the character directly and look at its recorded commands, its yaw or the returned value. A
 * rig without a registered status starts in the second idle, which the event tests rely on.
 */
#include "KindCFixture.h"

#include "states/kindc/hits/KindCAirCollapseState.h"
#include "states/kindc/hits/KindCCollapseState.h"
#include "states/kindc/downed/KindCDownedState.h"
#include "states/kindc/hits/KindCHitReactionState.h"
#include "states/kindc/hits/KindCKnockdownFallState.h"
#include "states/kindc/ground/KindCMainIdleState.h"
#include "states/kindc/ground/KindCSecondIdleState.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

namespace kindctest {
namespace {

using KindCCharacterTest = KindCTest;

TEST_F(KindCCharacterTest, TheStartStateFollowsTheStatus) {
    enum class Entry { None, Plain, KnockedOut, MainMode, Both };
    struct Case {
        Entry entry;
        bool preferMainMode;
        // The flags rank in order: KeepsPosition wins even when ScriptFlag is set too, and
        // ScriptFlag gives the main idle without the preference. The preference decides just for a
        // plain entry; with no entry at all it has no effect.
        const char* start;
    } cases[] = {
        {Entry::None, false, "KindCSecondIdleState"},   {Entry::None, true, "KindCSecondIdleState"},
        {Entry::Both, false, "KindCDownedState"},       {Entry::KnockedOut, true, "KindCDownedState"},
        {Entry::Plain, true, "KindCMainIdleState"},     {Entry::Plain, false, "KindCSecondIdleState"},
        {Entry::MainMode, false, "KindCMainIdleState"},
    };
    for (const Case& c : cases) {
        // The registry outlives a rig. A status left by the case before would give the cases
        // without an entry the wrong start.
        CharacterStatusRegistry::Instance()->Clear();
        // The status has to be registered before the machine chooses its start state, hence the
        // hook.
        const KindCRig rig(c.preferMainMode, [&c](KindCRig&) {
            if (c.entry == Entry::None) return;
            const auto status = RegisterStatus(KindCRig::DefaultId);
            status->KeepsPosition = c.entry == Entry::KnockedOut || c.entry == Entry::Both;
            status->ScriptFlag = c.entry == Entry::MainMode || c.entry == Entry::Both;
        });
        KindCRig::Frames();
        EXPECT_EQ(rig.Current(), c.start) << static_cast<int>(c.entry) << " " << c.preferMainMode;
    }
}

TEST_F(KindCCharacterTest, BothTablesAndTheHitRowsRegisterOnce) {
    const KindCRig rig;
    // 57 second-table, 93 main-table and 12 any-state transitions; a pair registered twice throws.
    EXPECT_EQ(Registrations(rig.Machine()), 57u + 93u + 12u);
    // Event 9 is in both tables with opposite targets, which is what makes it a switch between the
    // idles.
    EXPECT_EQ(TargetOf<KindCSecondIdleState>(rig.Machine(), 9), "KindCMainIdleState");
    EXPECT_EQ(TargetOf<KindCMainIdleState>(rig.Machine(), 9), "KindCSecondIdleState");
    // An empty name means the state has no transition for that event.
    EXPECT_EQ(TargetOf<KindCSecondIdleState>(rig.Machine(), 15), "") << "no turn state";
    EXPECT_EQ(TargetOf<KindCSecondIdleState>(rig.Machine(), 13), "") << "no evasion";
}

TEST_F(KindCCharacterTest, HitEventsLeadIntoTheMainTableFromAnywhere) {
    // The twelve events match the twelve any-state rows counted above. A case starts in the second
    // idle and still has to land in a main-table state.
    const struct {
        int32_t event;
        const char* target;
    } cases[] = {{42, "KindCHitReactionState"}, {43, "KindCHitReactionState"}, {47, "KindCHitReactionState"},
                 {48, "KindCHitReactionState"}, {49, "KindCHitReactionState"}, {50, "KindCHitReactionState"},
                 {52, "KindCKnockdownFallState"}, {53, "KindCKnockdownFallState"}, {73, "KindCCollapseState"},
                 {75, "KindCCollapseState"},    {74, "KindCAirCollapseState"}, {76, "KindCAirCollapseState"}};
    for (const auto& c : cases) {
        const KindCRig rig;
        KindCRig::Frames();
        ASSERT_EQ(rig.Current(), "KindCSecondIdleState");
        EXPECT_TRUE(rig.Step(c.event)) << c.event;
        EXPECT_EQ(rig.Current(), c.target) << c.event;
    }
}

TEST_F(KindCCharacterTest, EventNineSwitchesBetweenTheIdlesDirectly) {
    const KindCRig rig;
    KindCRig::Frames();
    ASSERT_TRUE(rig.Step(9));
    EXPECT_EQ(rig.Current(), "KindCMainIdleState");
    // Stance mode has to change with the idle in both directions, not just on the way in.
    EXPECT_TRUE(rig.character->StanceMode());
    ASSERT_TRUE(rig.Step(9));
    EXPECT_EQ(rig.Current(), "KindCSecondIdleState");
    EXPECT_FALSE(rig.character->StanceMode());
}

TEST_F(KindCCharacterTest, TryTurnTurnsAtOnceAndKeepsTheFixedPart) {
    // Yaw 90 faces positive x and 270 negative x. A turn happens when x points away from the
    // facing: 90 with -0.2 gives 270, while 90 with 0.2 stays. From yaw 0 either sign turns, and x
    // of 0 does not.
    const struct {
        float yaw, x;
        bool turns;
        float yawAfter;
    } cases[] = {{90.0f, -0.2f, true, 270.0f}, {90.0f, 0.2f, false, 90.0f}, {90.0f, 0.0f, false, 90.0f},
                 {270.0f, 0.2f, true, 90.0f},  {270.0f, 0.0f, false, 270.0f}, {0.0f, -0.2f, true, 270.0f},
                 {0.0f, 0.2f, true, 90.0f},    {0.0f, 0.0f, false, 0.0f}};
    for (const auto& c : cases) {
        const KindCRig rig;
        rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        rig.part->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        // Taken after both rotations are set, so it is the world rotation the part must still have
        // once the body has turned.
        const Quaternion kept = rig.part->rotation();
        EXPECT_EQ(rig.character->TryTurn(Vector2(c.x, 0.0f)), c.turns) << c.yaw << " " << c.x;
        // DeltaAngle compares around the circle, so a yaw read as -90 still counts as 270.
        EXPECT_NEAR(Mathf::DeltaAngle(rig.Yaw(), c.yawAfter), 0.0f, 1e-3f) << c.yaw << " " << c.x;
        EXPECT_NEAR(Quaternion::Angle(rig.part->rotation(), kept), 0.0f, 1e-2f) << "the part keeps its rotation";
        EXPECT_TRUE(rig.character->commands.empty()) << "no turn command";
        // The turn is done within the call itself: it leaves no command and no move input for a
        // later frame.
        EXPECT_TRUE(KindCState::IsZero(rig.motor->MoveInput()));
    }
    const KindCRig rig;
    rig.character->SetIsTurnLocked(true);
    EXPECT_FALSE(rig.character->TryTurn(Vector2(-1.0f, 0.0f)));
    // Unlocked again first, so that the next refusal can come from AllowRotation alone.
    rig.character->SetIsTurnLocked(false);
    rig.motor->AllowRotation = true;
    EXPECT_FALSE(rig.character->TryTurn(Vector2(-1.0f, 0.0f)));
    // Neither refused call may have moved the body from its starting yaw.
    EXPECT_NEAR(rig.Yaw(), 90.0f, 1e-3f);
}

TEST_F(KindCCharacterTest, DodgeCloseAboveTheGroundBecomesTheRecoveryCommand) {
    const struct {
        // Heights 0.3 and 0.5 convert while 0.6 does not, so the limit lies between 0.5 and 0.6. A
        // depleted status blocks the conversion even at 0.5.
        float height;
        bool depleted;
        bool converted;
    } cases[] = {{0.5f, false, true}, {0.3f, false, true}, {12.0f, false, false}, {0.6f, false, false},
                 {0.5f, true, false}};
    for (const auto& c : cases) {
        const KindCRig rig(false, nullptr, Vector3(0.0f, c.height, 0.0f));
        if (c.depleted) rig.status->Status->SetValue(0);
        KindCRig::Frames();
        // Drops whatever was recorded while the machine started, so the lists below hold just what
        // this test causes.
        rig.character->commands.clear();
        // The dodge as any command source sends it.
        rig.character->ReceiveCommand(13);
        // The dodge itself stays in the list, and 69 is added after it rather than replacing it.
        EXPECT_EQ(rig.character->commands, (c.converted ? std::vector<int32_t>{13, 69} : std::vector<int32_t>{13}))
            << c.height << " " << c.depleted;
        rig.character->commands.clear();
        // Another command at the same height passes through without an extra one.
        rig.character->ReceiveCommand(12);
        EXPECT_EQ(rig.character->commands, std::vector<int32_t>{12});
    }
}

TEST_F(KindCCharacterTest, HasEnoughNeedsTheValueAndStamina) {
    const KindCRig rig;
    // Having exactly the required amount is enough.
    EXPECT_TRUE(rig.character->HasEnough(5, 5));
    EXPECT_FALSE(rig.character->HasEnough(4, 5));
    rig.Exhaust();
    // 9 would cover 5, so the refusal comes from the missing stamina.
    EXPECT_FALSE(rig.character->HasEnough(9, 5));
}

}  // namespace
}  // namespace kindctest
