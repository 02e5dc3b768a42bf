// The kind-A hit reactions: no animation twice running, the tables by hit type, the held commands,
// the player side, the re-entry over a finished play and the turn to the attacker.
#include "src/states/kinda/HitFixture.h"

#include "presentation/assets/AssetKeys.h"

#include <set>

namespace kindatest {
namespace {

class HitReaction : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no scene state carries over. The rigs are
    // locals of the test bodies and are destroyed before this member, so the scene outlives them.
    HitScene scene;
};

// Sixty entries of the back reaction must each draw an index other than the one before, and
// together they must reach all three indices.
TEST_F(HitReaction, NoAnimationIsShownTwiceInARowOverManyEntries) {
    HitRig victim;
    HitRig attacker(-2.0f);
    victim.HitBy(attacker);
    std::set<int32_t> seen;
    // -1 equals none of the indices 0 to 2, so the first entry passes the comparison without a
    // predecessor.
    int32_t previous = -1;
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(victim.Enter(43));
        ASSERT_TRUE(victim.In<KindAHitReactionBackState>());
        const int32_t index = victim.State<KindAHitReactionBackState>().LastIndex();
        EXPECT_NE(index, previous) << "entry " << i;
        const int32_t shown = victim.Shown();
        EXPECT_EQ(shown, 77 + index) << "the first table in order";
        seen.insert(index);
        previous = index;
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2}));
}

// The table and the voice list are separate choices: types 2 and 3 take the first table but the B
// voices. The front animations of the first table are 70, 72 and 73, so they need a lookup. The
// second table runs on from 74, so index 1 shows 75.
TEST_F(HitReaction, TheHitTypeChoosesTheTableAndTheVoiceList) {
    struct Case {
        int32_t hitType;
        bool firstTable;
        bool voicesA;
    };
    const Case cases[] = {{0, true, true}, {1, false, false}, {2, true, false},
                          {3, true, false}, {4, false, false}, {5, true, true}};
    HitRig victim;
    HitRig attacker(2.0f, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitType);
        EXPECT_EQ(KindAHitParts::ReactionFirstTable(c.hitType), c.firstTable);
        // The addresses are compared, so the function must return a reference to the shared list
        // itself; a copy with equal contents would fail.
        EXPECT_EQ(&KindAHitParts::ReactionVoices(c.hitType),
                  c.voicesA ? &AssetKeys::HitVoicesA() : &AssetKeys::HitVoicesB());
        victim.HitBy(attacker, c.hitType);
        ASSERT_TRUE(victim.Enter(42));
        const int32_t index = victim.State<KindAHitReactionFrontState>().LastIndex();
        const int32_t first[] = {70, 72, 73};
        EXPECT_EQ(victim.Shown(), c.firstTable ? first[index] : 74 + index);
    }
}

TEST_F(HitReaction, ABufferedCommandIsReplayedOnlyInStanceModeAndTheLastOneWins) {
    for (const bool stance : {true, false}) {
        SCOPED_TRACE(stance);
        HitRig victim;
        HitRig attacker(2.0f, false);
        victim.HitBy(attacker);
        victim.character->SetStanceMode(stance);
        ASSERT_TRUE(victim.Enter(42));
        victim.Command(64);
        victim.Command(17);
        EXPECT_EQ(victim.State<KindAHitReactionFrontState>().BufferedCommand(), 17);
        EXPECT_TRUE(victim.In<KindAHitReactionFrontState>()) << "held until the window opens";
        ASSERT_TRUE(Player::RunUntil([&] { return !victim.In<KindAHitReactionFrontState>(); }, 120));
        if (stance)
            EXPECT_TRUE(victim.In<HitStandin<17>>()) << victim.Current();
        else
            EXPECT_TRUE(victim.In<HitStandin<10>>()) << victim.Current();
    }
}

TEST_F(HitReaction, AfterTheWindowOpensCommandsPassAtOnceAndAHeldGuardGives64) {
    HitRig victim;
    HitRig attacker(2.0f, false);
    victim.HitBy(attacker);
    ASSERT_TRUE(victim.Enter(42));
    // In is asked first because the state may already have been left, and then WindowOpen must not
    // be asked of it. The assertion that follows tells the two reasons for stopping apart.
    ASSERT_TRUE(Player::RunUntil([&] { return !victim.In<KindAHitReactionFrontState>() || victim.State<KindAHitReactionFrontState>().WindowOpen(); }, 60));
    ASSERT_TRUE(victim.In<KindAHitReactionFrontState>()) << victim.Current();
    victim.Command(17);
    Player::Step();
    EXPECT_TRUE(victim.In<HitStandin<17>>()) << victim.Current();

    HitRig guarded;
    guarded.HitBy(attacker);
    ASSERT_TRUE(guarded.Enter(42));
    // The latch is set after the entry and no command is sent, so the 64 seen at the end comes
    // from the latch alone.
    guarded.character->SetCommandLatch(true);
    Player::Step(5);
    EXPECT_TRUE(guarded.In<KindAHitReactionFrontState>()) << "no 64 before the window";
    ASSERT_TRUE(Player::RunUntil([&] { return !guarded.In<KindAHitReactionFrontState>(); }, 60));
    EXPECT_TRUE(guarded.In<HitStandin<64>>()) << guarded.Current();
}

TEST_F(HitReaction, APlayerSideVictimNeverTurnsAndPassesOnly51) {
    HitRig victim(0.0f, true, true);
    HitRig attacker(-2.0f, true);  // behind: a turn would face -x
    victim.HitBy(attacker);
    victim.character->SetCommandLatch(true);
    victim.character->SetStanceMode(true);
    ASSERT_TRUE(victim.Enter(42));
    EXPECT_NEAR(victim.Yaw(), 90.0f, 1e-3f);
    victim.Command(17);
    EXPECT_EQ(victim.State<KindAHitReactionFrontState>().BufferedCommand(), -1);
    ASSERT_TRUE(Player::RunUntil([&] { return !victim.In<KindAHitReactionFrontState>() || victim.State<KindAHitReactionFrontState>().WindowOpen(); }, 60));
    ASSERT_TRUE(victim.In<KindAHitReactionFrontState>()) << victim.Current();
    victim.Command(17);
    Player::Step();
    EXPECT_TRUE(victim.In<KindAHitReactionFrontState>()) << "neither the command nor 64: " << victim.Current();
    victim.Command(51);
    Player::Step();
    EXPECT_TRUE(victim.In<HitStandin<52>>()) << victim.Current();
}

// Both reactions leave on the step after 51, before any window is waited for, the back one to 53
// and the front one to 52. They differ in the buffer: after 17 and 51 the back reaction holds 51
// and the front one still 17.
TEST_F(HitReaction, The51OfTheBackReactionReplacesTheBufferTheFrontOneLeavesIt) {
    HitRig back;
    HitRig attacker(2.0f, false);
    back.HitBy(attacker);
    ASSERT_TRUE(back.Enter(43));
    back.Command(17);
    back.Command(51);
    EXPECT_EQ(back.State<KindAHitReactionBackState>().BufferedCommand(), 51);
    Player::Step();
    EXPECT_TRUE(back.In<HitStandin<53>>()) << back.Current();

    HitRig front;
    front.HitBy(attacker);
    ASSERT_TRUE(front.Enter(42));
    front.Command(17);
    front.Command(51);
    EXPECT_EQ(front.State<KindAHitReactionFrontState>().BufferedCommand(), 17);
    Player::Step();
    EXPECT_TRUE(front.In<HitStandin<52>>()) << front.Current();
}

TEST_F(HitReaction, ReEntryIgnoresThePreviousFinishedAnimation) {
    HitRig victim;
    HitRig attacker(2.0f, false);
    victim.HitBy(attacker);
    // The idle over a finished back-reaction play (79), as a reaction ended but not yet replaced.
    victim.status->Animation->CrossFade(79, 0.0f, 0.0f);
    // The animator now reports a finished animation from the table the back reaction draws on (77
    // to 79). A reaction that looked only for a finished play would end on its first frame.
    ASSERT_TRUE(victim.StepTo(79, 1.0f));
    ASSERT_TRUE(victim.Enter(43));
    EXPECT_TRUE(victim.In<KindAHitReactionBackState>()) << "the finished 79 does not end it: " << victim.Current();
    ASSERT_TRUE(Player::RunUntil([&] { return !victim.In<KindAHitReactionBackState>(); }, 120));
    EXPECT_TRUE(victim.In<HitStandin<10>>()) << "its own play ends it";
}

// The turn picks one of two yaws by the attacker's x: 2 gives 90, while -2 and also 0 give 270.
TEST_F(HitReaction, TheVictimFacesTheAttackerAndKeepsItsFacingWhenTheAttackerIsGone) {
    struct Case {
        float attackerX;
        float yaw;
    };
    for (const Case c : {Case{2.0f, 90.0f}, Case{-2.0f, 270.0f}, Case{0.0f, 270.0f}}) {
        SCOPED_TRACE(c.attackerX);
        HitRig victim;
        HitRig attacker(c.attackerX, false);
        victim.HitBy(attacker);
        ASSERT_TRUE(victim.Enter(42));
        EXPECT_NEAR(victim.Yaw(), c.yaw, 1e-3f);
    }
    HitRig victim(0.0f, true);
    {
        // The inner scope destroys the attacker before the victim enters its reaction. A turn
        // toward x -2 would give yaw 270, so the 90 checked below shows that the victim kept its
        // facing.
        HitRig attacker(-2.0f, true);
        victim.HitBy(attacker);
    }
    ASSERT_TRUE(victim.Enter(42));
    EXPECT_TRUE(victim.In<KindAHitReactionFrontState>());
    EXPECT_NEAR(victim.Yaw(), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace kindatest
