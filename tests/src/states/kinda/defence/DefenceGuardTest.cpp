// The kind-A guard's block, the guarded hit, the stagger of the attacker and the guard counter.
#include "src/states/kinda/DefenceFixture.h"

#include "foundation/state/GameState.h"
#include "gameplay/LinkGauge.h"
#include "masterdata/tables/WeaponData.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "foundation/time/GameTimer.h"
#include "presentation/effects/PooledEffect.h"

#include "src/masterdata/tables10/Fixture.h"

#include "engine/particles/ParticleSystem.h"

namespace kindatest {
namespace {

// Checks what a raised guard does with a hit and what follows for both sides. RaiseGuard brings
// the target into the guard, Deliver hands it a hit built by MakeHit, and the next Player::Step
// carries out the state change that the hit asked for. Damage and attacker are already recorded on
// delivery, before that step. A block can send the attacker into a stagger, which is timed by the
// scene's timers, so those tests follow the attacker's state as well as the target's. The
// remaining tests cover the counter, the block effect, the play record and the partner's link
// gauge.
class DefenceGuard : public ::testing::Test {
protected:
    DefenceScene scene;

    // The guard up (the guard input held) on the target.
    static void RaiseGuard(const DefenceRig& rig) {
        // The latch has to be set before Enter, because the guard is left again as soon as its
        // input is no longer held.
        rig.character->SetCommandLatch(true);
        ASSERT_TRUE(rig.Enter(64));
        ASSERT_TRUE(rig.In<KindAGuardState>());
    }
};

// The attacker's KindCode, the event it enters before it hits, and whether the guard holds. A
// state of 0 leaves the attacker in the state it starts in.
struct BackCase {
    int32_t type;
    int32_t state;
    bool blocked;
};

TEST_F(DefenceGuard, AHitFromBehindIsBlockedOnlyFromTheListedAttackersInTheirStates) {
    // Type and state only count together. Type 13 is blocked from 26 and not from 27, type 10 the
    // other way round, and type 19 from both 26 and 28 but not without a state. Type 5 is not
    // blocked even from 26.
    const BackCase cases[] = {{19, 28, true},  {19, 26, true},  {13, 27, false}, {13, 26, true}, {9, 26, true},
                              {16, 26, true},  {10, 27, true},  {10, 26, false}, {5, 26, false}, {19, 0, false}};
    for (const BackCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " state " << c.state);
        DefenceRig target;
        DefenceRig attacker(-2.0f);  // behind a target facing +x
        attacker.character->KindCode = c.type;
        if (c.state != 0) {
            ASSERT_TRUE(attacker.Enter(c.state));
        }
        RaiseGuard(target);
        Deliver(target, MakeHit(attacker, {}));
        Player::Step();
        EXPECT_EQ(target.In<KindAGuardHitState>(), c.blocked);
        // A hit from behind that gets through ends in 43, while one taken from the front ends in
        // 42.
        EXPECT_EQ(target.In<Standin<43>>(), !c.blocked);
    }
}

TEST_F(DefenceGuard, APiercingHitFromTheFrontIsTakenAsAHit) {
    DefenceRig target;
    DefenceRig attacker(2.0f, false);
    RaiseGuard(target);
    Deliver(target, MakeHit(attacker, {.piercing = true}));
    Player::Step();
    EXPECT_TRUE(target.In<Standin<42>>());
    // The attacker is an ordinary character, so the curve starts from 1. For an attacker on the
    // player side the expected base is 30.
    EXPECT_EQ(target.character->ExtraData()->LastDamage, CurveMath::ApplyRatioCurve(1, 10, 10, 1.0f))
        << "the hit resolution's damage";
}

TEST_F(DefenceGuard, ABlockRecordsTheRatioCurveAmountAndAttackKind5GoesFirst) {
    DefenceRig target;
    DefenceRig attacker(2.0f, false, true);  // the player side: the soul's strength is the base
    RaiseGuard(target);
    // The last argument is the attack kind. It is recorded as LastParamA, and with the value 5 it
    // also sends command 46 ahead of the 66 of an ordinary block.
    Deliver(target, MakeHit(attacker, {.multiplier = 1.0f}, 10, 5));
    // These values are read before any frame has passed, so the block has to write them while the
    // hit is being delivered.
    const CharacterExtraData& extra = *target.character->ExtraData();
    EXPECT_EQ(extra.LastDamage, CurveMath::ApplyRatioCurve(30, 10, 10, 1.0f));
    EXPECT_EQ(extra.LastAttacker.get(), attacker.character.get());
    EXPECT_EQ(extra.LastParamA, 5);
    Player::Step();
    EXPECT_TRUE(target.In<Standin<46>>());  // 46 was taken before 66
}

TEST_F(DefenceGuard, APlayerSideBlockStaggersTheAttackerUnlessAQuestIsActive) {
    for (const bool quest : {false, true}) {
        SCOPED_TRACE(quest);
        GameState::IsQuestActive = quest;
        // The target is on the player side, without which a block leaves the attacker alone.
        DefenceRig target(0.0f, true, true);
        DefenceRig attacker(2.0f, false);
        RaiseGuard(target);
        // The hit carries the notice switch, and the block has to pass it on to the attacker as
        // ParryNoticeOff.
        Deliver(target, MakeHit(attacker, {.noticeOff = true}));
        EXPECT_EQ(target.character->ExtraData()->LastDamage, CurveMath::ApplyRatioCurve(1, 10, 10, 1.0f));
        Player::Step();
        EXPECT_TRUE(target.In<KindAGuardHitState>());
        // An active quest takes away everything that happens to the attacker at once: command 67,
        // the stagger, the recorded opponent and the notice switch. The block and its damage on
        // the target stay the same.
        const bool staggered = !quest;
        EXPECT_EQ(attacker.character->commands == std::vector<int32_t>{67}, staggered);
        EXPECT_EQ(attacker.In<KindAStaggerState>(), staggered);
        EXPECT_EQ(attacker.character->ExtraData()->LastAttacker.get() == target.character.get(), staggered);
        EXPECT_EQ(attacker.character->ExtraData()->ParryNoticeOff, staggered);
    }
}

TEST_F(DefenceGuard, AHitWhoseAttackerIsGoneSkipsTheGuardForTheCommonResolution) {
    DefenceRig target(0.0f, true, true);
    // The rig lives only inside the lambda, so the hit outlives its attacker and its reference is
    // empty by the time it is delivered.
    const auto hit = [&] {
        DefenceRig attacker(2.0f, false);
        return MakeHit(attacker, {});
    }();  // the attacker is destroyed with its rig
    ASSERT_FALSE(hit->Attacker);
    RaiseGuard(target);
    EXPECT_NO_THROW(Deliver(target, hit));
    Player::Step();
    EXPECT_FALSE(target.In<KindAGuardHitState>());
    // Either reaction is accepted, since the test does not settle from which side a hit without an
    // attacker is taken to come. What matters is that the hit is not blocked and still does
    // damage.
    EXPECT_TRUE(target.In<Standin<42>>() || target.In<Standin<43>>()) << "the resolution's reaction";
    EXPECT_GT(target.character->ExtraData()->LastDamage, 0);
}

// The counterpart of the player-side block: the guard holds, but no command reaches the attacker.
TEST_F(DefenceGuard, ABlockByAnOrdinaryCharacterLeavesTheAttackerAlone) {
    DefenceRig target;
    DefenceRig attacker(2.0f, false);
    RaiseGuard(target);
    Deliver(target, MakeHit(attacker, {}));
    Player::Step();
    EXPECT_TRUE(target.In<KindAGuardHitState>());
    EXPECT_TRUE(attacker.character->commands.empty());
}

TEST_F(DefenceGuard, AGuardedHitEnteredLateInAnEarlierPlayEndsOnlyWithTheNewPlay) {
    DefenceRig target;
    DefenceRig attacker(2.0f, false);
    RaiseGuard(target);
    Deliver(target, MakeHit(attacker, {}));
    Player::Step();
    ASSERT_TRUE(target.In<KindAGuardHitState>());
    // Animation 21 is taken to 0.9 so that the second hit arrives when the first play is nearly
    // over.
    ASSERT_TRUE(target.StepTo(21, 0.9f));
    ASSERT_TRUE(target.In<KindAGuardHitState>());
    Deliver(target, MakeHit(attacker, {}));  // 66 again: the state enters itself
    Player::Step();
    ASSERT_TRUE(target.In<KindAGuardHitState>());
    // A state that still read the old play would pass the end within these ten frames. Staying in
    // the guarded hit shows that it waits for the play that the second hit started.
    Player::Step(10);
    EXPECT_TRUE(target.In<KindAGuardHitState>());
    // Back to the guard while it is held, at the end of the new play.
    EXPECT_TRUE(Player::RunUntil([&] { return target.In<KindAGuardState>(); }, 40));
}

TEST_F(DefenceGuard, TheStaggerLastsOneSecondOfTimerTimeOnItsLayerAndAnnouncesTheParry) {
    std::vector<CharacterBase*> announced;
    // The callback writes into a local vector, so the subscription is disposed of before the test
    // ends.
    auto subscription = GameState::CharacterNotices.Subscribe(
        [&](const Ref<CharacterBase>& character) { announced.push_back(character.get()); });
    DefenceRig target(0.0f, true, true);
    DefenceRig attacker(2.0f, false);
    // The layer before the stagger, kept so that its return can be checked at the end.
    const int layer = attacker.capsule->gameObject()->layer();
    RaiseGuard(target);
    Deliver(target, MakeHit(attacker, {}));
    Player::Step();
    ASSERT_TRUE(attacker.In<KindAStaggerState>());
    // The notice names the character that blocked, not the one that staggers.
    EXPECT_EQ(announced, std::vector<CharacterBase*>{target.character.get()});
    EXPECT_EQ(attacker.capsule->gameObject()->layer(), GameLayers::SpecialMove());
    attacker.character->SetCommandLatch(true);  // an ordinary character cannot leave early
    attacker.character->ReceiveCommand(64);
    // The timer has to see about 60 frames for its second. It gets 30 before the pause and 25
    // after it, so at 55 the stagger still holds, and it ends within the next 10.
    Player::Step(30);
    scene.timers->PauseAll();
    // These 60 frames would fill the whole second by themselves, so the stagger would be over if
    // it ran on frame time and not on the paused timer.
    Player::Step(60);
    EXPECT_TRUE(attacker.In<KindAStaggerState>());
    scene.timers->ResumeAll();
    Player::Step(25);
    EXPECT_TRUE(attacker.In<KindAStaggerState>());
    EXPECT_TRUE(Player::RunUntil([&] { return attacker.In<DefenceIdle>(); }, 10));
    EXPECT_EQ(attacker.capsule->gameObject()->layer(), layer);
    // The stagger must not leave its timer behind in the scene once it has ended.
    EXPECT_TRUE(scene.timers->Timers().empty());
    subscription.Dispose();
}

TEST_F(DefenceGuard, AStaggerWithTheNoticeOffAnnouncesNothingAndAPlayerSideOneLeavesForTheGuard) {
    std::vector<CharacterBase*> announced;
    auto subscription = GameState::CharacterNotices.Subscribe(
        [&](const Ref<CharacterBase>& character) { announced.push_back(character.get()); });
    DefenceRig target(0.0f, true, true);
    // This attacker is on the player side, which allows it to leave the stagger early.
    DefenceRig attacker(2.0f, false, true);
    RaiseGuard(target);
    Deliver(target, MakeHit(attacker, {.noticeOff = true}));
    Player::Step();
    ASSERT_TRUE(attacker.In<KindAStaggerState>());
    EXPECT_TRUE(announced.empty());
    // Holding the guard input is enough, and one frame later the guard is up, long before the
    // second has run out.
    attacker.character->SetCommandLatch(true);
    Player::Step();
    EXPECT_TRUE(attacker.In<KindAGuardState>());
    subscription.Dispose();
}

TEST_F(DefenceGuard, WithoutTheScenesTimersTheStaggerRunsUntimedAndKeepsTheLayer) {
    // The timers have to be gone before the state is entered, because the stagger asks for its
    // timer on entry and must cope with getting none.
    GlobalGameState::SetTimers(nullptr);
    DefenceRig rig;
    rig.capsule->gameObject()->set_layer(3);
    ASSERT_TRUE(rig.Enter(67));
    ASSERT_TRUE(rig.In<KindAStaggerState>());
    EXPECT_EQ(rig.State<KindAStaggerState>().Timer(), nullptr);
    // Two seconds are twice the usual length, so the stagger really has no end of its own here.
    Player::Step(120);
    EXPECT_TRUE(rig.In<KindAStaggerState>());
    EXPECT_EQ(rig.capsule->gameObject()->layer(), 3);
    // The layer is changed during the stagger. Since the entry left the layer alone, the exit has
    // nothing to restore; putting the earlier 3 back would overwrite this 4.
    rig.capsule->gameObject()->set_layer(4);
    ASSERT_TRUE(rig.Enter(0));
    EXPECT_TRUE(rig.In<DefenceIdle>());
    EXPECT_EQ(rig.capsule->gameObject()->layer(), 4);
}

TEST_F(DefenceGuard, TheGuardCounterPlaysItsAnimationAndPassesOnlyItsCommands) {
    DefenceRig rig;
    ASSERT_TRUE(rig.Enter(63));
    ASSERT_TRUE(rig.In<KindAGuardCounterState>());
    // Command 13 would start a dodge from elsewhere. The counter has to drop it and play animation
    // 37 to its end.
    rig.character->ReceiveCommand(13);
    Player::Step();
    EXPECT_TRUE(rig.Playing(37));
    EXPECT_TRUE(rig.In<KindAGuardCounterState>());
    EXPECT_TRUE(Player::RunUntil([&] { return rig.In<DefenceIdle>(); }, 60));
}

TEST_F(DefenceGuard, TheGuardedHitShowsTheBlockEffectOfTheRecordedKindAndFacing) {
    std::shared_ptr<GameObject> prefab = GameObject::CreateAsset("GuardSpark");
    // The long duration keeps the effect active until the instances are counted.
    prefab->AddComponent<ParticleSystem>()->main().set_duration(5.0f);
    // All four names lead to the same prefab, so only the name under which an active instance is
    // found tells which effect was chosen.
    auto table = Object::New<EffectPrefabTable>();
    for (const std::string_view name : {KindAGuardHitState::EffectLightRight, KindAGuardHitState::EffectLightLeft,
                                        KindAGuardHitState::EffectHeavyRight, KindAGuardHitState::EffectHeavyLeft})
        table->Effects[std::string(name)] = Ref<GameObject>(prefab.get());
    EffectPool::Instance()->LoadFrom(*table);
    struct Case {
        int32_t kind;
        bool facingPositiveX;
        std::string_view effect;
    };
    // The kind picks the weight, 1 for light and 2 for heavy, and the facing picks the side, with
    // +x as right.
    for (const Case c : {Case{1, true, KindAGuardHitState::EffectLightRight},
                         Case{1, false, KindAGuardHitState::EffectLightLeft},
                         Case{2, true, KindAGuardHitState::EffectHeavyRight}}) {
        SCOPED_TRACE(c.effect);
        // The pool is shared between the cases and an effect runs for five seconds, so what the
        // case before left active is switched off first.
        EffectPool::Instance()->DeactivateAll();
        DefenceRig target(0.0f, c.facingPositiveX);
        // The attacker stands two units in front of the target and faces it, whichever way the
        // target looks, so that the hit is blocked.
        DefenceRig attacker(c.facingPositiveX ? 2.0f : -2.0f, !c.facingPositiveX);
        // The anchor is moved off the rig's origin so that the position check can tell an effect
        // placed at the anchor from one placed at the root.
        target.link->EffectAnchor->set_position(Vector3(0.0f, 1.5f, 0.0f));
        RaiseGuard(target);
        Deliver(target, MakeHit(attacker, {}, 10, 0, c.kind));
        Player::Step();
        ASSERT_TRUE(target.In<KindAGuardHitState>());
        const auto* entries = EffectPool::Instance()->Find(std::string(c.effect));
        ASSERT_NE(entries, nullptr);
        int active = 0;
        // The pool may also hold instances that are not in use, so only the active ones count, and
        // there must be exactly one.
        for (const auto& entry : *entries)
            if (entry.Instance && entry.Instance->gameObject()->activeSelf()) {
                ++active;
                EXPECT_EQ(entry.Instance->transform()->position(), Vector3(0.0f, 1.5f, 0.0f));
            }
        EXPECT_EQ(active, 1);
    }
}

TEST_F(DefenceGuard, TheGuardRecordCountsOnlyThePlayerSideAndReturnsByTheGuardInput) {
    for (const bool player : {false, true}) {
        SCOPED_TRACE(player);
        DefenceRig rig(0.0f, true, player);
        const int32_t before = GameState::PlayRecords.Record()->IntValue11;
        rig.motor->SetMoveInput(Vector3(1.0f, 0.0f, 0.0f));
        ASSERT_TRUE(rig.Enter(GuardRecordEvent));
        EXPECT_EQ(GameState::PlayRecords.Record()->IntValue11, before + (player ? 1 : 0));
        EXPECT_EQ(rig.motor->MoveInput(), Vector3::zero());
        // The latch follows the player flag, so each pass checks two things: the player side is
        // counted and returns to the guard, and the ordinary character is not counted and goes to
        // the idle state.
        rig.character->SetCommandLatch(player);
        // Waits until animation 20 is really playing, so that the search for the end that follows
        // starts inside the state's own animation.
        ASSERT_TRUE(rig.StepTo(20, 0.0f));
        ASSERT_TRUE(Player::RunUntil([&] { return !rig.In<KindAGuardRecordState>(); }, 60));
        EXPECT_EQ(rig.In<KindAGuardState>(), player);
        EXPECT_EQ(rig.In<DefenceIdle>(), !player);
    }
}

TEST_F(DefenceGuard, AGuardedHitFillsThePartnersLinkGaugeByTheWeaponRowsGain) {
    DefenceRig target;
    DefenceRig attacker(2.0f, false);
    DefenceRig partner(-5.0f);
    masterdata::WeaponDataT weapon;
    weapon.Id = 1, weapon.ActionGainA = 6;
    target.status->Calculator->SetWeaponRow(t10::Rows<WeaponData>({weapon}).front());
    // The gauge has to exist before the next line, which dereferences what LinkGauge::Of returns.
    ASSERT_TRUE(LinkGauge::EnsureFor(partner.character));
    IIntRange& gauge = *LinkGauge::Of(partner.character);
    // 94 plus the row's gain of 6 gives exactly 100, so one guarded hit fills the gauge.
    gauge.SetValue(94);
    target.character->LinkedCharacter = partner.character;
    // The question is put to the target, but the answer comes from the gauge of its linked
    // partner.
    EXPECT_FALSE(LinkGauge::IsFull(*target.character));

    RaiseGuard(target);
    Deliver(target, MakeHit(attacker, {}));
    Player::Step();
    ASSERT_TRUE(target.In<KindAGuardHitState>());
    EXPECT_EQ(gauge.CurrentValue(), 100);
    EXPECT_TRUE(LinkGauge::IsFull(*target.character)) << "the gauge the command-29 gate reads";

    // A partner gone since adds nothing and is never full.
    Object::DestroyImmediate(partner.root.get());
    // The target still has its link to the destroyed partner. IsFull has to answer false for it,
    // and the next block has to go through without a gauge to fill.
    EXPECT_FALSE(LinkGauge::IsFull(*target.character));
    Deliver(target, MakeHit(attacker, {}));
    Player::Step();
    EXPECT_TRUE(target.In<KindAGuardHitState>());
}

}  // namespace
}  // namespace kindatest
