// The common hit resolution: damage and record, the reaction table, the guard branch, hit
// counting, rewards, delayed damage and the retransition switch.
#include "DownedFixture.h"

#include "event/player/EventScriptPlayer.h"
#include "foundation/character/CurveMath.h"
#include "states/kinda/hits/ActionState52_01.h"

namespace kindatest {
namespace {

// The fixture gives each test a fresh scene in which it builds a Pair, lets one hit resolve and
// then compares the receiver's record, life, flags and state. Hits go in by two paths: the rig's
// own Resolve, whose reaction shows up in the state machine after a Player::Step, and
// HitResolution::Resolve with RecordingHooks, where the events sent and the damage calls are read
// straight from the hooks.
class HitResolutionTest : public ::testing::Test {
protected:
    // As a fixture member the scene exists before the test body builds its rigs and is destroyed
    // after they are gone, so keep rigs local to the tests.
    DownScene scene;
};

// The receiver at 0 facing +x; the attacker 2 units in front of it or behind it.
struct Pair {
    DownRig receiver;
    DownRig attacker;
    // Either way the attacker looks at the receiver: in front it stands at x = 2 facing -x, behind
    // it at x = -2 facing +x. Only the side the receiver is hit from changes between the two
    // set-ups.
    explicit Pair(bool fromFront = true, DownOptions receiverOptions = {})
        : receiver(receiverOptions), attacker(DownOptions{.x = fromFront ? 2.0f : -2.0f, .facingPositiveX = !fromFront}) {}
};

TEST_F(HitResolutionTest, WhileAScriptPlaysAHitChangesNothing) {
    Pair pair;
    const std::string before = pair.receiver.Current();
    EventScriptPlayer::Instance()->SetPlaying(true);
    // The hit is followed by a step because a reaction is carried out by the machine on its next
    // update; checking the state without stepping would pass even if an event had been queued.
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 2}));
    Player::Step();
    // The script player is a shared instance, so it is switched off before the expectations run.
    EventScriptPlayer::Instance()->SetPlaying(false);
    EXPECT_EQ(pair.receiver.Current(), before);
    EXPECT_EQ(pair.receiver.Record().LastDamage, 0);
    EXPECT_EQ(pair.receiver.character->LastAttack, nullptr);
}

TEST_F(HitResolutionTest, TheRatioCurveDamageIsRecordedWithTheHit) {
    Pair pair;
    const auto hit = MakeDownHit(pair.attacker, {.hitKind = 3, .reactionKind = 1, .power = 10, .multiplier = 1.0f});
    hit->SetHitPoint(Vector3(1.0f, 1.0f, 0.0f));
    pair.receiver.Resolve(hit);
    const CharacterExtraData& record = pair.receiver.Record();
    EXPECT_EQ(record.LastDamage, CurveMath::ApplyRatioCurve(1, 10, 10, 1.0f));
    EXPECT_EQ(record.LastAttacker.get(), pair.attacker.character.get());
    EXPECT_EQ(record.LastHitKind, 3);
    EXPECT_EQ(record.LastParamA, 1);
    EXPECT_EQ(record.LastHitPoint, Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(pair.receiver.character->LastAttack, hit);
}

// The side tag selects where the level comes from. With WearStat at 7 the curve is called with 7
// as its first argument, where the untagged attackers in the other tests give 1.
TEST_F(HitResolutionTest, APlayerSideAttackerHitsWithTheSoulsWearStatAsItsLevel) {
    Pair pair;
    pair.attacker.root->set_tag(CharacterBase::kPlayerSideTag);
    scene.soul->WearStat = std::make_shared<PlainStat>(0, 9999, 7);
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    EXPECT_EQ(pair.receiver.Record().LastDamage, CurveMath::ApplyRatioCurve(7, 10, 10, 1.0f));
}

TEST_F(HitResolutionTest, AHitFromBehindScalesTheDamageRoundingHalvesToEven) {
    struct Case {
        int32_t damage;
        float factor;
        int32_t expected;
    };
    // The products 2.5, 3.5, 1.5 and 12.5 are exact in binary, so each is a true tie. Rounding
    // halves up would give 3 for the first and 13 for the fourth; truncating would give 3 for the
    // second and 1 for the third. The factor 1.0 shows that a neutral factor leaves the damage
    // alone.
    for (const Case c : {Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{3, 0.5f, 2}, Case{10, 1.25f, 12}, Case{5, 1.0f, 5}}) {
        EXPECT_EQ(HitResolution::BackDamage(c.damage, c.factor), c.expected) << c.damage << " x " << c.factor;
    }
    Pair pair(false);
    pair.receiver.status->Profile.BackHitFactor = 0.5f;
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    EXPECT_EQ(pair.receiver.Record().LastDamage, 2) << "5 x 0.5 rounds to 2";
}

// Defence 0 makes the power-to-defence ratio infinite, or NaN when the power is 0 as well.
// Converting either to an integer is undefined in C++, so both have to be settled before the
// truncation: the first takes the top of the curve, the second adds nothing to the base of 1.
TEST_F(HitResolutionTest, AReceiverWithoutDefenceTakesAFiniteDamage) {
    Pair pair;
    pair.receiver.status->Trunk = std::make_shared<TrunkStat>(0, 9999, 0);
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    EXPECT_EQ(pair.receiver.Record().LastDamage, 10) << "the curve's top factor 0.9: 1 + trunc(10 x 0.9)";
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3, .power = 0}));
    EXPECT_EQ(pair.receiver.Record().LastDamage, 1) << "0 / 0 gives the base alone";
}

// flags: A, B, C (the armour flags) and i (guard-immune).
struct ReactionCase {
    const char* name;
    int32_t hitKind;
    bool fromFront;
    std::string flags;
    std::vector<int32_t> expected;
};

// Without flags each reaction has a front id and a behind id one higher: 42/43, 47/48, 49/50 and
// 52/53. The flags only filter: A lets kinds 2 and 3 through, B kind 3, C kind 2. C also wins over
// B, since kind 3 sends 47 under B alone but nothing under B and C. Guard immunity turns kind 2
// into an ordinary hit before the filter, which is why "Ai" and "Ci" send nothing.
TEST_F(HitResolutionTest, TheReactionFollowsTheArmourFlagsAndTheHitKind) {
    const ReactionCase cases[] = {
        {"kind 2 front", 2, true, "", {52}},
        {"kind 2 behind", 2, false, "", {53}},
        {"kind 2 guard-immune counts as an ordinary hit", 2, true, "i", {42}},
        {"kind 3 front", 3, true, "", {47}},
        {"kind 3 behind", 3, false, "", {48}},
        {"kind 4 front", 4, true, "", {49}},
        {"kind 4 behind", 4, false, "", {50}},
        {"kind 0 front", 0, true, "", {42}},
        {"kind 5 behind", 5, false, "", {43}},
        {"A: kind 2", 2, true, "A", {52}},
        {"A: kind 2 guard-immune", 2, true, "Ai", {}},
        {"A: kind 3", 3, false, "A", {48}},
        {"A: kind 4", 4, true, "A", {}},
        {"A: kind 0", 0, true, "A", {}},
        {"B: kind 3", 3, true, "B", {47}},
        {"B and C: kind 3", 3, true, "BC", {}},
        {"B: kind 2", 2, true, "B", {}},
        {"C: kind 2", 2, false, "C", {53}},
        {"C: kind 2 guard-immune", 2, true, "Ci", {}},
        {"C: kind 3", 3, true, "C", {}},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pair pair(c.fromFront);
        pair.attacker.character->SetStanceMode(true);  // no guard branch
        CharacterBase& receiver = *pair.receiver.character;
        const auto has = [&c](char flag) { return c.flags.find(flag) != std::string::npos; };
        receiver.SetReactKinds2And3(has('A'));
        receiver.SetReactKind3Only(has('B'));
        receiver.SetReactKind2Only(has('C'));
        receiver.SetIgnoreReactionKind2(has('i'));
        // A new recorder for every row keeps the call counts at exactly one per hit; a suppressed
        // reaction still has to deal its damage and give its feedback.
        RecordingHooks hooks;
        HitResolution::Resolve(receiver, MakeDownHit(pair.attacker, {.hitKind = c.hitKind}), hooks.Make());
        EXPECT_EQ(hooks.sent, c.expected);
        EXPECT_EQ(hooks.damageCalls, 1);
        EXPECT_EQ(hooks.feedbacks, 1);
        // This has to be an ASSERT, since back() on an empty vector in the next line would be
        // undefined.
        ASSERT_FALSE(hooks.retransition.empty());
        EXPECT_FALSE(hooks.retransition.back()) << "the switch is clear when the resolution returns";
    }
}

// The same kind 0 hit from the front sends 42 to a standing receiver, so the empty list here comes
// from the state 52 it is in and not from the hit. The damage of 5 shows that only the reaction is
// dropped.
TEST_F(HitResolutionTest, AnOrdinaryHitInTheKnockDownSendsNoReactionButDamages) {
    Pair pair;
    ASSERT_TRUE(pair.receiver.Enter(52));
    ASSERT_EQ(pair.receiver.CurrentId(), 52);
    RecordingHooks hooks;
    HitResolution::Resolve(*pair.receiver.character, MakeDownHit(pair.attacker, {.hitKind = 0}), hooks.Make());
    EXPECT_TRUE(hooks.sent.empty());
    EXPECT_EQ(hooks.damageCalls, 1);
    EXPECT_EQ(pair.receiver.Record().LastDamage, 5);
}

// The attacker's stance is left at its default here, which opens the guard branch. A ready
// receiver or an excluded id stops the guard event but does not fall back to reaction 52: in all
// three cases the resolution ends without a damage call, after the hit has been recorded.
TEST_F(HitResolutionTest, AKind2HitOfAnAttackerOutOfStanceIsGuardedUnlessTheReceiverIsReadyOrExcluded) {
    struct Case {
        const char* name;
        bool receiverStance;
        bool excluded;
        std::vector<int32_t> expected;
    };
    for (const Case& c : {Case{"guarded", false, false, {HitResolution::GuardEvent}}, Case{"stance ready", true, false, {}},
                          Case{"excluded", false, true, {}}}) {
        SCOPED_TRACE(c.name);
        Pair pair;
        pair.receiver.character->SetStanceMode(c.receiverStance);
        // The list is static and keeps its entries from one case to the next, so every case starts
        // by emptying it.
        HitResolution::GuardExcludedIds.clear();
        if (c.excluded) HitResolution::GuardExcludedIds.push_back(KindARig::DefaultId);
        // Set beforehand so that the check below can tell a kept flag from one that was never set;
        // a hit that resolves fully clears it.
        pair.attacker.character->SetFlag22(true);
        RecordingHooks hooks;
        HitResolution::Resolve(*pair.receiver.character, MakeDownHit(pair.attacker, {.hitKind = 2}), hooks.Make());
        EXPECT_EQ(hooks.sent, c.expected);
        EXPECT_EQ(hooks.damageCalls, 0) << "the guard branch ends the resolution";
        EXPECT_TRUE(pair.attacker.character->Flag22()) << "the attacker's skill end stays";
        EXPECT_EQ(pair.receiver.Record().LastDamage, 5) << "the hit is recorded all the same";
    }
}

// With a limit of 2, hits one and two are swallowed without reaction or damage. The second one
// also switches counting off and puts the limit back to 0, so the third hit resolves normally and
// sends 42.
TEST_F(HitResolutionTest, CountedHitsAreAbsorbedUpToTheLimit) {
    Pair pair;
    CharacterBase& receiver = *pair.receiver.character;
    receiver.SetCountHits(true);
    receiver.SetHitCountLimit(2);
    for (int i = 0; i < 2; ++i) {
        RecordingHooks hooks;
        HitResolution::Resolve(receiver, MakeDownHit(pair.attacker, {}), hooks.Make());
        EXPECT_TRUE(hooks.sent.empty()) << "hit " << i;
        EXPECT_EQ(hooks.damageCalls, 0) << "hit " << i;
    }
    EXPECT_FALSE(receiver.CountHits());
    EXPECT_EQ(receiver.HitCountLimit(), 0);
    RecordingHooks hooks;
    HitResolution::Resolve(receiver, MakeDownHit(pair.attacker, {}), hooks.Make());
    EXPECT_EQ(hooks.sent, std::vector<int32_t>{42}) << "the limit reached, hits count again";
}

TEST_F(HitResolutionTest, ARewardGoesToTheAttackerByItsStateAndToTheReceiverWhileItsStanceIsReady) {
    Pair pair;
    // Three different amounts show which reward was paid: an attacker in state 17 earns A (5) and
    // not B (7), while the receiver earns its own 3.
    pair.attacker.status->Profile.HitRewardA = 5;
    pair.attacker.status->Profile.HitRewardB = 7;
    pair.receiver.status->Profile.HitReward = 3;
    ASSERT_TRUE(pair.attacker.Enter(17));
    ASSERT_EQ(pair.attacker.CurrentId(), 17);
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    EXPECT_EQ(pair.attacker.rewards->Value(), 0) << "no reward while the receiver's stance is not ready";
    pair.receiver.character->SetStanceMode(true);
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    EXPECT_EQ(pair.attacker.rewards->Value(), 5);
    EXPECT_EQ(pair.receiver.rewards->Value(), 3);
    // Rewards add up, so a further payment would show as 10 and 6; unchanged totals mean the flag
    // held both back.
    pair.receiver.character->SetFlag28(true);  // no reward
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    EXPECT_EQ(pair.attacker.rewards->Value(), 5);
    EXPECT_EQ(pair.receiver.rewards->Value(), 3);
}

TEST_F(HitResolutionTest, AResolvedHitClearsTheAttackersSkillEndAndTheReceiversPendingReset) {
    Pair pair;
    pair.attacker.root->set_tag(CharacterBase::kPlayerSideTag);
    pair.attacker.character->SetFlag22(true);
    pair.receiver.character->SetFlag25(true);
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    EXPECT_FALSE(pair.attacker.character->Flag22());
    EXPECT_FALSE(pair.receiver.character->Flag25());
}

// The reaction is only pending after Resolve and takes effect on the next step. The switch must be
// closed by then, and a refused event must leave the pending transition in place, so the step
// still reaches 47.
TEST_F(HitResolutionTest, AReactionAfterANonKillingHitLeavesNoRetransitionBehind) {
    Pair pair;
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    EXPECT_FALSE(pair.receiver.Machine().AllowRetransition());
    EXPECT_FALSE(pair.receiver.Machine().SendEvent(999)) << "an unknown event does not cancel the pending reaction";
    Player::Step();
    EXPECT_EQ(pair.receiver.CurrentId(), 47);
}

TEST_F(HitResolutionTest, AKillingBlowSendsItsReactionAheadOfTheHitReaction) {
    Pair pair;
    // With life already at 0 the hit counts as a killing blow. Its event 73 is queued first, and
    // because retransition is not allowed the 47 that follows cannot overwrite it. Sending them in
    // the other order would leave the receiver in 47.
    pair.receiver.life->SetValue(0);
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3}));
    Player::Step();
    EXPECT_EQ(pair.receiver.CurrentId(), 72) << "47 does not replace the pending collapse (73)";
    EXPECT_FALSE(pair.receiver.Machine().AllowRetransition());
}

TEST_F(HitResolutionTest, ADelayedHitDamagesOnlyWhenItsTimerRunsOutWithRetransitionAllowed) {
    Pair pair;
    RecordingHooks hooks;
    const auto hit = MakeDownHit(pair.attacker, {.hitKind = 3, .multiplier = 30.0f, .delayed = true});
    HitResolution::Resolve(*pair.receiver.character, hit, hooks.Make());
    ASSERT_EQ(hooks.damageCalls, 1) << "the immediate step";
    ASSERT_EQ(pair.receiver.effects->ListSingle().size(), 1u);
    HitResolution::Resolve(*pair.receiver.character, hit, hooks.Make());
    EXPECT_EQ(pair.receiver.effects->ListSingle().size(), 1u) << "a running delayed hit is not started again";
    // The count is taken after the second resolution, so the later checks measure only what the
    // timer adds, however many calls the two resolutions made.
    const int32_t immediate = hooks.damageCalls;
    // After 599 steps the life is still 100; the timer runs out within the next two, and the 30
    // points then bring it to 70.
    Player::Step(599);
    EXPECT_EQ(pair.receiver.life->Value(), 100);
    EXPECT_EQ(hooks.damageCalls, immediate);
    Player::Step(2);
    EXPECT_EQ(pair.receiver.life->Value(), 70);
    ASSERT_EQ(hooks.damageCalls, immediate + 1);
    EXPECT_TRUE(hooks.allowAtDamage.back()) << "the damage's reaction may replace a pending transition";
    EXPECT_FALSE(hooks.retransition.back());
    EXPECT_TRUE(pair.receiver.effects->ListSingle().empty()) << "the completion removes the entry";
}

// The receiver has exactly the 30 life that the delayed damage takes. The hit first causes its
// ordinary reaction 47, and the kill comes much later, outside any resolution, so the timer itself
// has to open the retransition switch for event 73 to get through.
TEST_F(HitResolutionTest, ADelayedKillingHitReachesTheMachineWhenItsTimerRunsOut) {
    Pair pair;
    pair.receiver.life->SetValue(30);
    pair.receiver.Resolve(MakeDownHit(pair.attacker, {.hitKind = 3, .multiplier = 30.0f, .delayed = true}));
    Player::Step();
    ASSERT_EQ(pair.receiver.CurrentId(), 47);
    Player::Step(590);
    EXPECT_EQ(pair.receiver.life->Value(), 30);
    // Every frame a transition (47 again) is pending when the timers run: the killing blow's 73
    // must replace it.
    for (int frame = 0; frame < 20 && pair.receiver.life->Value() == 30; ++frame) {
        ASSERT_EQ(pair.receiver.CurrentId(), 47);
        ASSERT_TRUE(pair.receiver.Machine().SendEvent(47));
        Player::Step();
    }
    EXPECT_EQ(pair.receiver.life->Value(), 0);
    EXPECT_EQ(pair.receiver.CurrentId(), 72) << "the collapse of event 73 replaced the pending 47";
}

TEST_F(HitResolutionTest, AHitWhoseAttackerIsDestroyedStillDamagesAndReacts) {
    // A shot whose owner died in flight: the attacker is gone before the hit lands, from behind.
    struct Case {
        const char* name;
        int32_t life;
        int32_t expectedState;
    };
    for (const Case& c : {Case{"ordinary hit", 100, 47}, Case{"killing blow", 0, 72}}) {
        SCOPED_TRACE(c.name);
        Pair pair(false);
        // A living attacker with this tag would supply its level from WearStat, and one standing
        // behind would cause 48. Once it is destroyed both lookups must fall back, to level 1 and
        // to the front reaction 47.
        pair.attacker.root->set_tag(CharacterBase::kPlayerSideTag);
        pair.receiver.character->SetStanceMode(true);  // the reward step runs
        pair.receiver.life->SetValue(c.life);
        const auto hit = MakeDownHit(pair.attacker, {.hitKind = 3});
        // The hit is made first, while the attacker still exists, and its reference then reads as
        // empty. From here on every step that uses the attacker, the reward included, has to cope
        // with that.
        Object::DestroyImmediate(pair.attacker.root.get());
        ASSERT_FALSE(hit->Attacker);
        pair.receiver.Resolve(hit);
        EXPECT_EQ(pair.receiver.Record().LastDamage, CurveMath::ApplyRatioCurve(1, 10, 10, 1.0f))
            << "level 1 and no bonus; a gone attacker reads as in front";
        EXPECT_FALSE(pair.receiver.Record().LastAttacker);
        Player::Step();
        EXPECT_EQ(pair.receiver.CurrentId(), c.expectedState);
    }
}

}  // namespace
}  // namespace kindatest
