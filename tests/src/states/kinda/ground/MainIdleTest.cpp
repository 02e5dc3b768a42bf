// The kind-A idle of the per-kind table: stamina refill and rest, the lock after a hit reaction and
// the command rules; the plain idle's cost gate and the air turn's command rule.
#include "src/states/kinda/GroundFixture.h"

#include "foundation/character/TimedEffectRegistry.h"
#include "states/kinda/ground/KindAAirTurnState.h"
#include "states/kinda/ground/KindAIdleState.h"
#include "states/kinda/ground/KindAPlainIdleState.h"

namespace kindatest {
namespace {

// Checks how the per-kind idle responds to stamina, a busy battle, a preceding hit reaction and
// commands sent over various animations, and which commands the air turn buffers. Input and
// commands are mostly judged by the event the machine accepted since Forget, so Forget has to run
// after any setup whose own events must not count. The battle context and the world speed are
// global, so the tests that set them reset them at the end. Idle casts by reference and throws if
// another state is current.
KindAIdleState& Idle(const GroundRig& rig) { return dynamic_cast<KindAIdleState&>(*rig.Machine().CurrentActionState()); }

// Clears the record of the last accepted event.
// The event the machine accepted since Forget; -1 for none.

// Into the idle out of the front hit reaction (42).
void EnterFromHitReaction(const GroundRig& rig) {
    ASSERT_TRUE(rig.Enter(42));
    ASSERT_EQ(rig.Current(), "KindAHitReactionFrontState");
    // Coming back from the reaction makes it the state the idle was entered from, and that is what
    // starts the hit lock for a character on the player side.
    ASSERT_TRUE(rig.Enter(0));
    ASSERT_EQ(rig.Current(), "KindAIdleState");
}

TEST(KindAMainIdle, OutsideABattleTheStaminaIsRefilledAndTheGuardLatchCleared) {
    GroundRig rig(true, true);
    ASSERT_EQ(rig.Current(), "KindAIdleState");
    ASSERT_FALSE(GlobalGameState::Battle()) << "no battle context in this scene";
    // Going from 10 to 100 within a single step tells a refill apart from regeneration, which
    // climbs over several frames.
    rig.stamina->SetValue(10.0f);
    rig.character->SetCommandLatch(true);
    Player::Step();
    EXPECT_FLOAT_EQ(rig.stamina->Value(), 100.0f);
    EXPECT_FALSE(rig.character->CommandLatch());
    EXPECT_EQ(rig.Current(), "KindAIdleState") << "no guard event outside the lock";
}

TEST(KindAMainIdle, InsideTheLockAnExhaustedEntryRestsUntilTheStaminaRecovers) {
    GroundRig rig(true, true);
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    // A battle context whose Busy is set puts the idle inside the lock. Without a battle the
    // stamina would jump to 100 in one step and the rest could not be observed.
    battle->Busy.SetValue(true);
    rig.Exhaust();
    // The rig already stands in the idle, so it has to leave and come back for the entry to see
    // the exhausted stamina.
    ASSERT_TRUE(rig.Enter(42));
    rig.root->set_tag("Untagged");  // no hit lock for this entry
    ASSERT_TRUE(rig.Enter(0));
    EXPECT_TRUE(Idle(rig).Resting());
    EXPECT_TRUE(rig.Requested(KindAGroundParts::RestPose));
    EXPECT_EQ(rig.character->rests, 1);
    Player::Step(5);
    EXPECT_GT(rig.stamina->Value(), GroundRig::StartStamina) << "regenerating inside the lock";
    EXPECT_LT(rig.stamina->Value(), 100.0f) << "not refilled";
    // The rest ends when the depleted flag goes, not when the bar is full: the stamina was still
    // below 100 just before.
    rig.stamina->SetDepleted(false);
    Player::Step();
    EXPECT_FALSE(Idle(rig).Resting());
    EXPECT_TRUE(rig.Requested(KindAGroundParts::MainIdlePositiveX)) << "the idle comes back in the same update";
    EXPECT_TRUE(Idle(rig).ReplayDone());
    // The empty reference removes the battle again. The test for the idle outside a battle asserts
    // that there is none.
    GlobalGameState::SetBattle({});
}

TEST(KindAMainIdle, HitLockRunsOnWorldTimeAndStandsStillWhilePaused) {
    GroundRig rig(true, true);
    EnterFromHitReaction(rig);
    // No frame has passed since the entry, so the lock still holds its full time.
    EXPECT_FLOAT_EQ(Idle(rig).LockTime(), KindAIdleState::HitLockSeconds);
    EXPECT_TRUE(rig.Requested(KindAIdleState::HitIdleAnimation));
    GlobalGameState::WorldPause()->Pause();
    // Sixty frames are a full second of frame time, more than the whole lock, so a lock that
    // ignored the pause would have run out.
    Player::Step(60);
    EXPECT_FLOAT_EQ(Idle(rig).LockTime(), KindAIdleState::HitLockSeconds) << "paused";
    GlobalGameState::WorldPause()->Resume();
    GlobalGameState::WorldPause()->SetWorldSpeed(0.5f);
    Player::Step(40);  // 0.667 s of frame time, 0.333 s of world time
    Forget(rig);
    rig.Move(1.0f, 0.0f);
    rig.Command(17);
    EXPECT_EQ(Accepted(rig), -1) << "input waits while the lock runs";
    EXPECT_FALSE(rig.Requested(KindAGroundParts::MainIdlePositiveX));
    // This is the 41st frame at half speed, about 0.342 s of world time, and it uses up what the
    // first 40 frames left of the lock.
    Player::Step();
    EXPECT_LE(Idle(rig).LockTime(), 0.0f);
    EXPECT_TRUE(rig.Requested(KindAGroundParts::MainIdlePositiveX)) << "the idle again once the lock ends";
    EXPECT_TRUE(rig.regen->IsDepleting()) << "and the trigger once more";
    rig.Move(1.0f, 0.0f);
    // The same input was refused before the lock ended, so only the expired lock can account for
    // the difference.
    EXPECT_EQ(Accepted(rig), 1);
    GlobalGameState::WorldPause()->ResetSpeed();
}

TEST(KindAMainIdle, NoHitLockForACharacterOffThePlayerSide) {
    GroundRig rig(false, true);
    EnterFromHitReaction(rig);
    // The way in is the same as in the test above, yet the lock time is 0 and the input passes
    // without a single frame of waiting.
    EXPECT_FLOAT_EQ(Idle(rig).LockTime(), 0.0f);
    Forget(rig);
    rig.Move(1.0f, 0.0f);
    EXPECT_EQ(Accepted(rig), 1);
}

// One command sent over one playing animation, with the event the idle should pass on. {17, 49,
// false, 18} means that command 17 during animation 49 goes out as 18.
struct CommandCase {
    int32_t command;
    int32_t playing;   // the animator's layer-0 state; -1 for the idle itself
    bool keyMinusOne;  // the timed-effect registry holds key -1
    int32_t sent;      // -1: dropped
};

class KindAIdleCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(KindAIdleCommands, RewritesOrDropsByTheAnimationPlaying) {
    const CommandCase c = GetParam();
    GroundRig rig(true, true);
    if (c.keyMinusOne) {
        auto registry = rig.root->AddComponent<TimedEffectRegistry>();
        // Indexing creates key -1, and the effect stored under it is null. The commands are
        // dropped all the same, so the key's presence decides and not the effect.
        registry->SingleEffects[-1][0] = nullptr;
        rig.status->TimedEffects = registry;
    }
    if (c.playing >= 0) {
        rig.animator->Play(AnimName(c.playing), 0, 0.0f);
        // Play takes effect when the animator is next evaluated. An update of zero length makes
        // the state current without advancing its time.
        rig.animator->Update(0.0f);
    }
    // An event without a target in the table would be refused and look like a dropped command, so
    // the target is confirmed first.
    if (c.sent >= 0) {
        ASSERT_FALSE(TargetOf<KindAIdleState>(rig.Machine(), c.sent).empty()) << "the idle's table holds " << c.sent;
    }
    Forget(rig);
    rig.Command(c.command);
    EXPECT_EQ(Accepted(rig), c.sent) << c.command << " over " << c.playing;
}

// Command 17 turns into 18 or 19 over animations 49 and 51, and 20 turns into 31, 32, 33 or 21
// over 49, 51, 52 and 53. Commands 22 to 26 and 29 are dropped over certain animations, and 22, 25
// and 29 also under key -1. Command 12 passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rules, KindAIdleCommands,
    ::testing::Values(CommandCase{17, -1, false, 17}, CommandCase{17, 49, false, 18}, CommandCase{17, 51, false, 19},
                      CommandCase{20, -1, false, 20}, CommandCase{20, 49, false, 31}, CommandCase{20, 51, false, 32},
                      CommandCase{20, 52, false, 33}, CommandCase{20, 53, false, 21}, CommandCase{22, -1, false, 22},
                      CommandCase{22, 60, false, -1}, CommandCase{22, -1, true, -1}, CommandCase{23, 61, false, -1},
                      CommandCase{24, 62, false, -1}, CommandCase{25, 63, false, -1}, CommandCase{25, -1, true, -1},
                      CommandCase{26, 159, false, -1}, CommandCase{29, 64, false, -1}, CommandCase{29, 60, false, -1},
                      CommandCase{29, -1, true, -1}, CommandCase{12, 49, false, 12}),
    [](const auto& info) {
        const CommandCase& c = info.param;
        // This gives names such as c20_on49 or c22_onIdle_keyMinusOne. They must differ from row
        // to row, because a suite cannot hold two tests of one name.
        return "c" + std::to_string(c.command) + "_on" + (c.playing < 0 ? std::string("Idle") : std::to_string(c.playing)) +
               (c.keyMinusOne ? "_keyMinusOne" : "");
    });

TEST(KindAMainIdle, ExhaustedIdleIgnoresInputAndRefusesPops) {
    GroundRig rig(true, true);
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    battle->Busy.SetValue(true);
    rig.Exhaust();
    // Unlike the test with the exhausted entry, the idle is not entered anew here: exhaustion that
    // sets in during the idle also leads to the rest, one step later.
    Player::Step();
    EXPECT_TRUE(Idle(rig).Resting());
    Forget(rig);
    rig.Move(1.0f, 0.0f);
    rig.Command(12);
    EXPECT_EQ(Accepted(rig), -1);
    EXPECT_TRUE(Idle(rig).BlockPop());
    GlobalGameState::SetBattle({});
}

}  // namespace
}  // namespace kindatest

namespace kindatest {
namespace {

TEST(KindAAirTurn, NearTheGroundOverAnimation33AttacksAreNotBuffered) {
    GroundRig rig(true, true);
    ASSERT_TRUE(rig.Enter(12));
    ASSERT_EQ(rig.Current(), "KindAJumpState");
    Player::Step();  // the hold flag is set
    rig.Command(15);
    Player::Step();
    ASSERT_EQ(rig.Current(), "KindAAirTurnState");
    auto& turn = dynamic_cast<KindAAirTurnState&>(*rig.Machine().CurrentActionState());
    rig.animator->Play(AnimName(KindAAirTurnState::AirAnimation), 0, 0.0f);
    rig.animator->Update(0.0f);
    ASSERT_FLOAT_EQ(rig.character->GetGroundDistance(), 0.0f) << "no ground below";
    rig.Command(12);
    // Command 12 is stored even near the ground. It then serves as the marker that 17 and 20 would
    // overwrite if they were stored.
    EXPECT_EQ(turn.BufferedCommand(), 12);
    rig.Command(17);
    rig.Command(20);
    EXPECT_EQ(turn.BufferedCommand(), 12) << "attacks near the ground are not stored";
    // The ground distance is 0, which lies above a minimum of -1, so the height rule is met
    // without moving the character.
    rig.params->AirCommandMinHeight = -1.0f;
    rig.Command(20);
    EXPECT_EQ(turn.BufferedCommand(), 20) << "high enough";
    rig.Exhaust();
    rig.Command(17);
    // The buffer keeps its earlier 20. A refused command leaves the stored one in place instead of
    // clearing it.
    EXPECT_EQ(turn.BufferedCommand(), 20) << "not while exhausted";
}

}  // namespace
}  // namespace kindatest
