// The kind-A finishing blow.
#include "src/states/kinda/DefenceFixture.h"

#include "foundation/hits/IHitListener.h"
#include "flow/battle/BattleOverrideFlags.h"
#include "foundation/core/objects/TransformUtil.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "save/PlayRecordService.h"

namespace kindatest {
namespace {

// Keeps the hits a character's log accepts.
class HitRecorder : public IHitListener {
public:
    // The hits in the order they arrived. The shared pointers keep each one alive for the checks
    // after the strike.
    std::vector<std::shared_ptr<AttackSpec>> hits;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { hits.push_back(attack); }
};

// Pairs an owner that deals the finishing blow with the victim it is aimed at. Victimize has to
// come before event 68, because the blow turns toward the victim on entry. The lunge, the damage
// and the forced defeat follow at the strike signal, which StepPastStrike waits for. Leaving the
// blow clears the victim's record of the owner's hits only if the strike has happened.
class DefenceFinisher : public ::testing::Test {
protected:
    DefenceScene scene;

    // The owner's victim: the character that hit it last.
    static void Victimize(const DefenceRig& owner, const DefenceRig& victim) {
        owner.character->ExtraData()->LastAttacker = Ref<CharacterBase>(victim.character.get());
    }
    // Frames until the strike signal of animation 157 (at 0.5) has been raised.
    static bool StepPastStrike(const DefenceRig& owner) { return owner.StepTo(157, 0.5f); }
};

TEST_F(DefenceFinisher, TheBlowFacesItsVictimAlongXAndLungesAtTheStrike) {
    // The victim's place on the x axis and the yaw the blow must end with: 270 faces -x and 90
    // faces +x. The owner stands at x = 3, so a victim at 1 gives 270 and one at 5 gives 90.
    struct Case {
        float victimX;
        float yaw;
    };
    for (const Case c : {Case{1.0f, 270.0f}, Case{5.0f, 90.0f}}) {
        SCOPED_TRACE(c.victimX);
        DefenceRig owner(3.0f, c.yaw == 270.0f);  // facing away from where the blow turns it
        DefenceRig victim(c.victimX, false);
        Victimize(owner, victim);
        ASSERT_TRUE(owner.Enter(68));
        ASSERT_TRUE(owner.In<KindAFinishingBlowState>());
        EXPECT_FLOAT_EQ(owner.Yaw(), c.yaw);
        ASSERT_TRUE(StepPastStrike(owner));
        EXPECT_FLOAT_EQ(owner.Yaw(), c.yaw);
        // The lunge at FinisherLungeSpeed (a physics step may have passed since).
        EXPECT_NEAR(owner.Velocity().x, c.victimX < 3.0f ? -10.0f : 10.0f, 0.5f);
    }
    // A victim at the same x: the blow faces +x.
    DefenceRig owner(3.0f, false);
    DefenceRig victim(1.0f, false);
    // The constructor places a rig by x only, so the depth is set here by hand. With equal x and a
    // depth of 2, a yaw that followed the full direction would be 0; the expected 90 shows that
    // depth plays no part.
    TransformUtil::SetPosition(victim.root->transform(), Vector3(3.0f, 0.0f, 2.0f));
    Victimize(owner, victim);
    ASSERT_TRUE(owner.Enter(68));
    EXPECT_FLOAT_EQ(owner.Yaw(), 90.0f);
}

TEST_F(DefenceFinisher, TheMealBonusRoundsHalvesToEven) {
    // The products are 2.5, 7.5, 3.5 and -2.5. Each lies halfway and goes to the even neighbour:
    // 2, 8, 4 and -2. Rounding halves up would give 3 for the first one.
    EXPECT_EQ(KindAFinishingBlowState::MealBonus(0.25f, 10), 2);
    EXPECT_EQ(KindAFinishingBlowState::MealBonus(0.75f, 10), 8);
    EXPECT_EQ(KindAFinishingBlowState::MealBonus(0.35f, 10), 4);
    EXPECT_EQ(KindAFinishingBlowState::MealBonus(-0.25f, 10), -2);
}

TEST_F(DefenceFinisher, TheStrikeCarriesTheMealBonusOnlyForThePlayerSide) {
    // The expected power is the plain 10 plus the bonus: a rate of 0.25 gives 10 + 2 = 12 and 0.75
    // gives 10 + 8 = 18. The ordinary character stays at 10 although the rate is set.
    struct Case {
        bool player;
        float rate;
        int32_t power;
    };
    // A copy of the modifiers taken before any case changes them. The registry is a shared
    // instance, so each case puts this copy back when it ends.
    const auto neutral = CharacterStatusRegistry::Instance()->MealModifiers;
    for (const Case c : {Case{true, 0.25f, 12}, Case{true, 0.75f, 18}, Case{false, 0.75f, 10}}) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.rate);
        auto& registry = *CharacterStatusRegistry::Instance();
        // The modifiers are stored from the first meal kind on, so the kind has to be reduced by
        // FirstMealKind to give the index.
        registry.MealModifiers[KindAFinishingBlowState::MealKind - CharacterStatusRegistry::FirstMealKind].Rate = c.rate;
        DefenceRig owner(0.0f, true, c.player);
        DefenceRig victim(2.0f, false);
        HitRecorder recorder;
        // The log gets the address of a local object, so the listener has to be removed again
        // before the recorder goes out of scope at the end of the case.
        victim.link->HitLog->AddListener(&recorder);
        Victimize(owner, victim);
        const int32_t records = GameState::PlayRecords.Record()->IntValue26;
        ASSERT_TRUE(owner.Enter(68));
        // The record rises by one on entry, before the strike, and it does so for the ordinary
        // character as well as for the player side.
        EXPECT_EQ(GameState::PlayRecords.Record()->IntValue26, records + 1);
        ASSERT_TRUE(StepPastStrike(owner));
        ASSERT_EQ(recorder.hits.size(), 1u);
        EXPECT_EQ(recorder.hits[0]->Power, c.power);
        EXPECT_EQ(recorder.hits[0]->Attacker.get(), owner.character.get());
        EXPECT_EQ(recorder.hits[0]->DefinitionInt1(), 157);
        ASSERT_TRUE(Player::RunUntil([&] { return owner.In<DefenceIdle>(); }, 120));
        EXPECT_EQ(victim.link->HitLog->HitIdsOf(owner.root), nullptr);  // the exit forgets the hit
        victim.link->HitLog->RemoveListener(&recorder);
        registry.MealModifiers = neutral;
    }
}

TEST_F(DefenceFinisher, FromTheGuardOnlyTheGuardDefeatAppliesAndTheStrikeConsumesIt) {
    auto overrides = std::make_shared<BattleOverrideFlags>();
    // Only the first of the four overrides is set. Entered from the guard, it has to show up as
    // DefeatFromGuard alone.
    overrides->Set(true, false, false, false);
    GlobalGameState::SetBattleOverrides(overrides);
    DefenceRig owner;
    DefenceRig victim(2.0f, false);
    // A life of 100 is far more than a strike of power 10 could take, so the 0 after the strike
    // can only come from the forced defeat.
    victim.status->Status = std::make_shared<LifeStat>(0, 100, 100);
    scene.battle->RegisterSpawnedUnit(Ref<CharacterBase>(victim.character.get()));
    Victimize(owner, victim);
    owner.character->SetCommandLatch(true);
    ASSERT_TRUE(owner.Enter(64));
    // The blow is reached by a command out of the raised guard, not by Enter as elsewhere, since
    // the guard as the previous state is what selects the override.
    owner.character->ReceiveCommand(68);
    Player::Step();
    ASSERT_TRUE(owner.In<KindAFinishingBlowState>());
    EXPECT_TRUE(owner.State<KindAFinishingBlowState>().DefeatFromGuard());
    EXPECT_FALSE(owner.State<KindAFinishingBlowState>().DefeatOtherwise());
    ASSERT_TRUE(StepPastStrike(owner));
    EXPECT_EQ(victim.status->Status->CurrentValue(), 0);
    EXPECT_FALSE(owner.State<KindAFinishingBlowState>().DefeatFromGuard());
    EXPECT_FALSE(owner.State<KindAFinishingBlowState>().DefeatOtherwise());
}

TEST_F(DefenceFinisher, AReplacedAnimationIsForcedBackTo157) {
    DefenceRig owner;
    DefenceRig victim(2.0f, false);
    Victimize(owner, victim);
    ASSERT_TRUE(owner.Enter(68));
    ASSERT_TRUE(owner.StepTo(157, 0.0f));
    owner.status->Animation->CrossFade(100, 0.0f, 0.0f);
    // This frame lets animation 100 take over. The state sees the foreign animation in the frame
    // after it and asks for 157 again.
    Player::Step();
    ASSERT_TRUE(owner.Playing(100));
    Player::Step();
    // The return to 157 is blended, so it first appears as the animator's next state. StepTo then
    // waits until it is the current one.
    EXPECT_TRUE(AnimationStateNames::IsState(owner.animator->GetNextAnimatorStateInfo(0), 157));
    EXPECT_TRUE(owner.StepTo(157, 0.0f));
    EXPECT_TRUE(owner.In<KindAFinishingBlowState>());
}

TEST_F(DefenceFinisher, LeavingBeforeTheStrikeTouchesNoHitLog) {
    DefenceRig owner;
    DefenceRig victim(2.0f, false);
    Victimize(owner, victim);
    // The entry is written by hand, since the blow itself never gets as far as striking. It stands
    // for an earlier hit that the exit must not erase.
    victim.link->HitLog->RecordHit(MakeHit(owner, {}), owner.root);
    ASSERT_NE(victim.link->HitLog->HitIdsOf(owner.root), nullptr);
    ASSERT_TRUE(owner.Enter(68));
    owner.character->ReceiveCommand(67);  // parried: the blow ends in the stagger
    Player::Step();
    ASSERT_TRUE(owner.In<KindAStaggerState>());
    EXPECT_NE(victim.link->HitLog->HitIdsOf(owner.root), nullptr);
}

TEST_F(DefenceFinisher, WithoutAVictimOrItsHitLogTheBlowPlaysOutWithoutStriking) {
    DefenceRig alone;
    ASSERT_TRUE(alone.Enter(68));
    // Without a victim there is nothing to turn to, so the owner keeps the +x facing it was built
    // with.
    EXPECT_FLOAT_EQ(alone.Yaw(), 90.0f);
    EXPECT_TRUE(Player::RunUntil([&] { return alone.In<DefenceIdle>(); }, 120));

    DefenceRig owner;
    DefenceRig victim(2.0f, false);
    Victimize(owner, victim);
    // The victim itself stays, and only its hit log is destroyed. The strike then has a target to
    // lunge at but nowhere to put the hit.
    Object::DestroyImmediate(victim.link->HitLog.get());
    ASSERT_TRUE(owner.Enter(68));
    ASSERT_TRUE(StepPastStrike(owner));
    EXPECT_NEAR(owner.Velocity().x, 10.0f, 0.5f);  // the lunge still happens
    EXPECT_TRUE(Player::RunUntil([&] { return owner.In<DefenceIdle>(); }, 120));
}

}  // namespace
}  // namespace kindatest
