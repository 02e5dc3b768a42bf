/*
 * Exercises character flags, reactions, scene and event subscriptions, delayed damage, direction
 * effects, hit stop and model shake. A test sets up character rigs, calls a method or starts one
 * of the FsmCharacterRoutines, steps the player frame by frame, and reads the outcome from the
 * character, its animator, body or model. Frame rate and random source are global, so tests that
 * count time or draws set them first. Destroyed objects disappear only with a later step, which is
 * why many checks follow one.
 */
#include "src/foundation/CharacterFixture.h"

#include "boot/scenes/SceneDirector.h"
#include "character/machine/FsmCharacterRoutines.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/character/CharacterComponent.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "presentation/effects/PooledEffect.h"

#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace chartest {
namespace {

using HR = HitReaction;

TEST(CharacterBase, NewCharacterHasOnlyFlag24SetAndAFreshExtraRecord) {
    CharacterRig a("A", Vector3::zero());
    CharacterRig b("B", Vector3(5, 0, 0));
    const CharacterBase& c = *a.character;
    EXPECT_TRUE(c.Flag24());
    for (bool flag : {c.ModuleFlagA(), c.ModuleFlagB(), c.IgnoreReactionKind2(), c.Flag10(), c.Flag11(), c.Flag12(),
                      c.Flag13(), c.StanceMode(), c.CommandLatch(), c.Flag16(), c.ReactKinds2And3(),
                      c.ReactKind3Only(), c.ReactKind2Only(), c.CountHits(), c.Flag22(), c.Flag25(), c.Flag26(),
                      c.IsMoving(), c.Flag28(), c.Flag29(), c.IsAlly(), c.IsFrozen(), c.IsTurnLocked()})
        EXPECT_FALSE(flag);
    EXPECT_EQ(c.LastSeenStateId(), 0);
    EXPECT_EQ(c.PreviousStateId(), 0);
    EXPECT_FALSE(c.LinkedCharacter);
    ASSERT_TRUE(c.ExtraData());
    // Compares the records of two characters: with a shared one, a change made for A would also
    // show on B.
    EXPECT_NE(c.ExtraData(), b.character->ExtraData());
}

TEST(CharacterBase, ReactionFilterFollowsTheReactionModes) {
    struct Case {
        bool both, only3, only2, ignore2;
        int state;
        int kind;
        bool front;
        HR expected;
    };
    // A default-constructed reaction stands for no reaction at all. An event reaction also carries
    // its event number.
    const HR none{};
    const HR r2{HR::Kind::Reaction2};
    const HR r3{HR::Kind::Reaction3};
    // An ignored kind 2 ends differently by mode: with "both" or "only2" set the result is none,
    // while with no mode set it becomes event 42. Facing picks the event number: kind 4 gives 49
    // from the front and 50 otherwise, kind 7 gives 42 and 43. In states 52 and 53 the kinds tried
    // here cause nothing.
    const Case cases[] = {
        {true, false, false, false, 0, 2, true, r2},
        {true, false, false, true, 0, 2, true, none},
        {true, false, false, false, 0, 3, true, r3},
        {true, false, false, false, 0, 4, true, none},
        {false, true, false, false, 0, 3, true, r3},
        {false, true, false, false, 0, 2, true, none},
        {false, true, true, false, 0, 3, true, none},  // both single modes: nothing reacts
        {false, true, true, false, 0, 2, true, none},
        {false, false, true, false, 0, 2, true, r2},
        {false, false, true, true, 0, 2, true, none},
        {false, false, true, false, 0, 3, true, none},
        {false, false, false, false, 0, 2, true, r2},
        {false, false, false, true, 0, 2, true, HR{HR::Kind::Event, 42}},  // ignored kind 2 falls through
        {false, false, false, false, 0, 3, false, r3},
        {false, false, false, false, 0, 4, true, HR{HR::Kind::Event, 49}},
        {false, false, false, false, 0, 4, false, HR{HR::Kind::Event, 50}},
        {false, false, false, false, 0, 7, true, HR{HR::Kind::Event, 42}},
        {false, false, false, false, 0, 7, false, HR{HR::Kind::Event, 43}},
        {false, false, false, false, 52, 7, false, none},
        {false, false, false, false, 53, 1, true, none},
    };
    CharacterRig a("A", Vector3::zero());
    TestCharacter& c = *a.character;
    for (const auto& k : cases) {
        // One character serves all cases, so the four flags and the state are each written every
        // time and nothing carries over from the case before.
        c.SetReactKinds2And3(k.both);
        c.SetReactKind3Only(k.only3);
        c.SetReactKind2Only(k.only2);
        c.SetIgnoreReactionKind2(k.ignore2);
        c.state = k.state;
        EXPECT_EQ(c.ReactionFor(k.kind, k.front), k.expected)
            << k.both << k.only3 << k.only2 << k.ignore2 << " state " << k.state << " kind " << k.kind;
    }
}

TEST(CharacterBase, HitCountingEndsAtItsLimitOnly) {
    CharacterRig a("A", Vector3::zero());
    TestCharacter& c = *a.character;
    // Nothing is absorbed while counting is off.
    EXPECT_FALSE(c.AbsorbCountedHit());
    c.SetCountHits(true);
    c.SetHitCountLimit(3);
    // With a limit of 3 the third hit is still absorbed, and that same hit switches counting off
    // and sets the limit back to 0. The count itself stays at 3.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.AbsorbCountedHit());
    EXPECT_EQ(c.HitCount(), 3);
    EXPECT_FALSE(c.CountHits());
    EXPECT_EQ(c.HitCountLimit(), 0);
    EXPECT_FALSE(c.AbsorbCountedHit()) << "the next hit is resolved normally";

    c.SetCountHits(true);
    // The old count of 3 survives the end of counting, so it is reset by hand. The limit is
    // already 0 from the first round.
    c.SetHitCount(0);
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(c.AbsorbCountedHit());
    EXPECT_TRUE(c.CountHits()) << "limit 0 never ends counting";
}

TEST(CharacterBase, CachedBodyIsFetchedOnceAndRetriedWhileMissing) {
    auto go = GameObject::Create("Bare");
    auto c = go->AddComponent<TestCharacter>();
    // The object has no body yet. This miss must not be remembered, or the body added next would
    // never be found.
    EXPECT_FALSE(c->GetCachedComponent());
    auto rb = go->AddComponent<Rigidbody>();
    EXPECT_EQ(c->GetCachedComponent().get(), rb.get());
    EXPECT_EQ(c->GetCachedComponent().get(), rb.get());
}

// Counts the calls of the protected hook, which a test could not observe otherwise.
class LeavingComponent : public CharacterComponent {
public:
    int leaves = 0;

protected:
    void OnLeave() override { ++leaves; }
};

TEST(CharacterComponent, SwitchStartedCallsTheLeaveHookOnceUnlessEnteringTheStayScene) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the director is built from its prefab asset
    auto director = SceneDirector::Instance();
    auto go = GameObject::Create("C");
    auto c = go->AddComponent<LeavingComponent>();
    Player::Step();  // Start subscribes
    // The second argument is the scene being entered. Entering the stay scene skips the hook but
    // still uses up the subscription, so the switch to "Town" afterwards reaches nobody.
    director->SwitchStarted.Invoke("Field", CharacterComponent::kStayScene);
    EXPECT_EQ(c->leaves, 0);
    director->SwitchStarted.Invoke("Field", "Town");
    EXPECT_EQ(c->leaves, 0) << "the handler fired once and removed itself";

    auto go2 = GameObject::Create("C2");
    auto c2 = go2->AddComponent<LeavingComponent>();
    // The component subscribes in its start, so a switch announced before this step would not
    // reach it.
    Player::Step();
    director->SwitchStarted.Invoke("Field", "Town");
    // A second switch must not raise the count, because the first one removed the handler.
    director->SwitchStarted.Invoke("Town", "Field");
    EXPECT_EQ(c2->leaves, 1);

    auto go3 = GameObject::Create("C3");
    auto c3 = go3->AddComponent<LeavingComponent>();
    // Cleared before the component's first step, so the flag is already off both when it starts
    // and when the switch is announced.
    c3->LeaveHookEnabled = false;
    Player::Step();
    director->SwitchStarted.Invoke("Field", "Town");
    EXPECT_EQ(c3->leaves, 0);
}

TEST(CharacterComponent, EventStartSendsCommandZeroFromState5) {
    CharacterRig a("A", Vector3::zero());
    Player::Step();
    a.character->state = 5;
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_EQ(a.character->commands, (std::vector<int32_t>{0}));
    // The two events that follow each break one condition: catalogue kind 1 in state 5, then state
    // 4 with kind 0. The command list therefore stays at one entry.
    a.component->Calculator->SetCatalogueKind(1);
    EventScriptPlayer::EventStarted().Invoke();
    a.character->state = 4;
    a.component->Calculator->SetCatalogueKind(0);
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_EQ(a.character->commands.size(), 1u);
}

TEST(CharacterComponent, EndHookFillsTheRestoreValueAndDropsTheStaticHandler) {
    CharacterRig a("A", Vector3::zero());
    Player::Step();
    // Unsubscribing copies this base value into the restore value, which is how 40 arrives there.
    a.component->Parameters.BaseValue = 40;
    EXPECT_FALSE(a.component->Unsubscribe()) << "no event-script player exists";
    EXPECT_EQ(a.component->Parameters.RestoreValue, 40);
    // State 5 is the one in which the event would send command 0, so an empty command list shows
    // that the handler is really gone.
    a.character->state = 5;
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_TRUE(a.character->commands.empty()) << "an unsubscribed component is never called again";

    // The event is static and may still hold handlers from other objects, so the test compares
    // against this baseline and not against zero.
    const size_t subscribed = EventScriptPlayer::EventStarted().size();
    CharacterRig b("B", Vector3::zero());
    Player::Step();
    ASSERT_EQ(EventScriptPlayer::EventStarted().size(), subscribed + 1) << "its start subscribes";
    Object::Destroy(b.root.get());
    Player::Step();
    EXPECT_EQ(EventScriptPlayer::EventStarted().size(), subscribed) << "its end unsubscribes";
    // Raising the event now would call into the destroyed component if its handler had been left
    // behind.
    EXPECT_NO_THROW(EventScriptPlayer::EventStarted().Invoke());
}

// A value store that neither clamps nor applies a bonus, so the number left over shows exactly
// what the damage routine subtracted.
class PlainRange : public IIntRange {
public:
    int32_t value = 100;
    float Ratio() const override { return value / 100.0f; }
    int32_t Minimum() const override { return 0; }
    int32_t Maximum() const override { return 100; }
    int32_t CurrentValue() const override { return value; }
    int32_t PercentBonus() const override { return 0; }
    void SetPercentBonus(int32_t) override {}
    int32_t Value() const override { return value; }
    int32_t SetValue(int32_t v) override { return value = v; }
    int32_t Add(int32_t delta) override { return value += delta; }
    void SetMaximum(int32_t) override {}
};

TEST(DelayedDamage, TakesTheRoundedAmountOffTheStatusAndSetsTheSwitchAroundApplyDamage) {
    CharacterRig a("A", Vector3::zero());
    auto status = std::make_shared<PlainRange>();
    a.component->Status = status;
    bool machineSwitch = false;
    std::vector<bool> seen;
    // Notes the state of the switch at the moment of the call. It has to be on during the callback
    // and off again once the routine returns.
    auto apply = [&](const std::shared_ptr<AttackSpec>&) { seen.push_back(machineSwitch); };
    struct Case {
        float amount;
        int32_t left;
    };
    // Halves round to the even number, and the value carries over between cases. 2.5 takes 2 off
    // 100, 3.5 takes 4 off 98, 0.4 takes nothing, and -1.5 becomes -2, which raises 94 to 96.
    // Rounding halves upward would leave 97 after the first case.
    for (const Case& k : {Case{2.5f, 98}, Case{3.5f, 94}, Case{0.4f, 94}, Case{-1.5f, 96}}) {
        auto def = std::make_shared<HitDefinition>();
        def->Amount = k.amount;
        auto attack = std::make_shared<AttackSpec>(def, 0, 0, 0.0f, a.character, nullptr);
        FsmCharacterRoutines::DelayedDamage(*a.character, attack, machineSwitch, apply);
        EXPECT_EQ(status->value, k.left) << k.amount;
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(machineSwitch);
    a.component->Status.reset();
    EXPECT_THROW(FsmCharacterRoutines::DelayedDamage(*a.character, nullptr, machineSwitch, apply),
                 NullReferenceException);
}

TEST(DirectionEffect, SpawnsTheWeaponKindsEffectOnTheOwnerAfter200Ms) {
    Player::SetFrameRate(60);
    // The prefab, the table entry and the pool lookup share this name. It is derived from the
    // weapon kind set on the character, so the routine can find the effect by that kind.
    const std::string name = EffectPool::GetEffectNameById(7);
    auto prefab = GameObject::CreateAsset(name);
    // Looping keeps the effect from finishing by itself while the test watches it.
    prefab->AddComponent<ParticleSystem>()->main().set_loop(true);
    auto table = Object::New<EffectPrefabTable>();
    table->Effects[name] = Ref<GameObject>(prefab.get());
    auto pool = EffectPool::Instance();
    pool->LoadFrom(*table);
    const auto& instance = (*pool->Find(name))[0].Instance;

    CharacterRig a("A", Vector3(4, 0, 0));
    a.component->Calculator->SetWeaponKind(7);
    FsmCharacterRoutines::DelayedDirectionEffect(a.character, 30.0f).Forget();
    // 11 frames are about 183 ms, just short of the delay.
    Player::Step(11);
    EXPECT_FALSE(instance->gameObject()->activeSelf());
    Player::Step();
    ASSERT_TRUE(instance->gameObject()->activeSelf()) << "12 frames = 200 ms";
    EXPECT_EQ(instance->Owner().get(), a.root.get());
    EXPECT_TRUE(Vector3::Distance(instance->transform()->position(), Vector3(4, 0, 0)) < 1e-4f);
    // The angle is applied with the opposite sign: 30 becomes -30, which reads as 330 in the range
    // from 0 to 360.
    EXPECT_NEAR(instance->transform()->localEulerAngles().y, 330.0f, 1e-3f);
    // The checks below watch the same pooled instance, so it has to start out inactive again.
    pool->DeactivateAll();

    CharacterRig b("B", Vector3::zero());
    b.component->Calculator->SetWeaponKind(6);  // no effect for kind 6
    FsmCharacterRoutines::DelayedDirectionEffect(b.character, 0.0f).Forget();
    CharacterRig c("C", Vector3::zero());
    c.component->Calculator->SetWeaponKind(7);
    FsmCharacterRoutines::DelayedDirectionEffect(c.character, 0.0f).Forget();
    // Destroyed while the delay is still running, so the routine has to notice that its owner is
    // gone before it spawns anything.
    Object::Destroy(c.root.get());
    // 20 frames are about 333 ms, well past the 200 ms after which either effect would have
    // appeared.
    Player::Step(20);
    EXPECT_FALSE(instance->gameObject()->activeSelf());
}

// --- Hit stop and model shake -------------------------------------------------------------

struct HitStopScene {
    CharacterRig a{"A", Vector3::zero()};
    CharacterRig b{"B", Vector3(3, 0, 0)};
    // Shared between the routine and the test, so the test can see which effect lists are held
    // while a hit stop is under way.
    std::shared_ptr<FsmCharacterRoutines::HeldEffectLists> held =
        std::make_shared<FsmCharacterRoutines::HeldEffectLists>();
    HitStopScene() {
        Player::SetFrameRate(60);
        // Lets the components of both rigs start before a routine uses them.
        Player::Step();
    }
    // True only while both are held. A false answer means that at least one is free, not that both
    // are.
    bool Frozen() const { return a.character->IsFrozen() && b.character->IsFrozen(); }
};

TEST(HitStop, WaitsOneFrameThenHoldsBothCharactersForTheFramesAt60Fps) {
    // One frame is 16.67 ms, cut down to 16. Rounded up to 17, the wait would outlast a single
    // frame and the freeze would take two. Three frames come to exactly 50 ms.
    EXPECT_EQ(FsmCharacterRoutines::HitStopMilliseconds(1), 16);
    EXPECT_EQ(FsmCharacterRoutines::HitStopMilliseconds(3), 50);
    struct Case {
        int frames;
        int framesBeforeFreeze;
        int framesFrozen;
    };
    for (const Case& k : {Case{1, 1, 1}, Case{3, 1, 3}, Case{6, 1, 6}}) {
        HitStopScene s;
        FsmCharacterRoutines::HitStop(s.a.character, s.held, {}, s.a.character, s.b.character, k.frames).Forget();
        int before = 0;
        // The bounds of 10 and 100 frames turn a freeze that never starts or never ends into a
        // failed check, not an endless loop.
        while (!s.Frozen() && before < 10) {
            Player::Step();
            ++before;
        }
        int frozen = 0;
        while (s.Frozen() && frozen < 100) {
            Player::Step();
            ++frozen;
        }
        EXPECT_EQ(before, k.framesBeforeFreeze) << k.frames;
        EXPECT_EQ(frozen, k.framesFrozen) << k.frames;
    }
}

TEST(HitStop, FreezesAnimatorBodyAndRootMotionAndGivesThemBack) {
    HitStopScene s;
    auto rb = s.a.root->GetComponent<Rigidbody>();
    // A kinematic body does not keep moving with its velocity, so the routine has to remember this
    // value and give it back at the end.
    rb->set_velocity(Vector3(0, 0, 2));
    FsmCharacterRoutines::HitStop(s.a.character, s.held, {}, s.a.character, s.b.character, 3).Forget();
    Player::Step();
    ASSERT_TRUE(s.Frozen());
    EXPECT_FALSE(s.a.animator->enabled());
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(s.a.motor->UseRootMotion());
    Player::Step(3);
    EXPECT_FALSE(s.a.character->IsFrozen());
    EXPECT_TRUE(s.a.animator->enabled());
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_NEAR(rb->velocity().z, 2.0f, 1e-4f);
    EXPECT_FALSE(s.a.motor->UseRootMotion()) << "the hit stop leaves root motion to the states";
    EXPECT_FALSE(s.b.motor->UseRootMotion());

    // A state that turns root motion on during the freeze keeps it on after the release.
    FsmCharacterRoutines::HitStop(s.a.character, s.held, {}, s.a.character, s.b.character, 3).Forget();
    Player::Step();
    ASSERT_TRUE(s.Frozen());
    // Changed in the middle of the freeze: a release that restored the setting found at its start
    // would turn it off again.
    s.b.motor->SetUseRootMotion(true);
    Player::Step(3);
    ASSERT_FALSE(s.b.character->IsFrozen());
    EXPECT_TRUE(s.b.motor->UseRootMotion());
}

// A playing pooled effect of a looping particle system.
Ref<PooledEffect> PlayingEffect(const char* name) {
    auto go = GameObject::Create(name);
    auto system = go->AddComponent<ParticleSystem>();
    // A looping system plays until something stops it, so a false IsPlaying during a test comes
    // from the hit stop.
    system->main().set_loop(true);
    auto effect = go->AddComponent<PooledEffect>();
    effect->Init(system);
    system->Play();
    return effect;
}

TEST(HitStop, TheHeldEffectsArePausedForTheFreezeThenPlayAgainAndTheirListIsLetGo) {
    HitStopScene s;
    const Ref<PooledEffect> spark = PlayingEffect("Spark");
    const Ref<PooledEffect> dust = PlayingEffect("Dust");
    FsmCharacterRoutines::HitStop(s.a.character, s.held, {spark, dust}, s.a.character, s.b.character, 3).Forget();
    // Checked before any step: the routine runs up to its first wait inside the call itself, so
    // the list is already entered.
    ASSERT_EQ(s.held->size(), 1u) << "held from the start";
    EXPECT_EQ(*s.held->front(), (FsmCharacterRoutines::EffectList{spark, dust}));
    EXPECT_TRUE(spark->IsPlaying()) << "the first wait leaves them playing";
    Player::Step();
    ASSERT_TRUE(s.Frozen());
    for (const auto& effect : {spark, dust}) {
        EXPECT_TRUE(effect->Root()->isPaused());
        EXPECT_FALSE(effect->IsPlaying());
    }
    Player::Step(3);
    ASSERT_FALSE(s.Frozen());
    for (const auto& effect : {spark, dust}) EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(s.held->empty());
}

TEST(HitStop, DestroyedCharacterReleasesTheOtherOne) {
    HitStopScene s;
    const Ref<PooledEffect> spark = PlayingEffect("Spark");
    // Six frames would keep b frozen for 100 ms. The test steps only three frames in all, so b
    // comes free because a was destroyed and not because the time ran out.
    FsmCharacterRoutines::HitStop(s.a.character, s.held, {spark}, s.a.character, s.b.character, 6).Forget();
    Player::Step();
    ASSERT_TRUE(s.b.character->IsFrozen());
    ASSERT_TRUE(spark->Root()->isPaused());
    Object::Destroy(s.a.root.get());
    Player::Step(2);  // destroyed at the end of the first, the wait sees it in the second
    EXPECT_FALSE(s.b.character->IsFrozen());
    EXPECT_TRUE(s.b.animator->enabled());
    EXPECT_TRUE(spark->IsPlaying()) << "the paused effect plays again";
    EXPECT_TRUE(s.held->empty());

    // Destroyed during the first wait: nothing is frozen at all.
    CharacterRig c("C", Vector3(0, 0, 6));
    CharacterRig d("D", Vector3(0, 0, 9));
    FsmCharacterRoutines::HitStop(c.character, s.held, {}, c.character, d.character, 3).Forget();
    Object::Destroy(c.root.get());
    // Five frames cover the one-frame wait and the start of a three-frame freeze, so a freeze of d
    // would need more than the destruction of c to be ruled out; what is checked is that d ends up
    // free.
    Player::Step(5);
    EXPECT_FALSE(d.character->IsFrozen());
}

TEST(ModelShake, ShakesEachModelOnItsOwnAndSkipsAMissingOne) {
    HitStopScene s;
    // The vertical part of the shake applies only to a character that is jumping; the rest of the
    // shake does not depend on it.
    s.a.motor->SetIsJumping(true);
    s.b.motor->SetIsJumping(true);
    Random::InitState(7);
    s.a.character->StartCoroutine(FsmCharacterRoutines::ModelShake(240, s.a.character, s.b.character, 0.2f, 0.01f));
    Player::Step(91);  // 1.5 s in: the decayed offsets are no longer clamped to the amplitude
    const Vector3 pa = s.a.model->localPosition();
    const Vector3 pb = s.b.model->localPosition();
    // The shake moves a model along y and z and never along x. The two models differ because each
    // gets a draw of its own.
    EXPECT_EQ(pa.x, 0.0f);
    EXPECT_NE(pa, pb);
    for (float v : {pa.y, pa.z, pb.y, pb.z}) {
        EXPECT_GE(std::fabs(v), 0.01f);
        EXPECT_LE(std::fabs(v), 0.2f);
    }
    // Removed in the middle of the shake: the routine has to skip this model and carry on with the
    // other.
    Object::Destroy(s.b.model->gameObjectPtr());
    s.a.motor->SetIsJumping(false);
    Player::Step();
    EXPECT_EQ(s.a.model->localPosition().y, 0.0f) << "not jumping: no vertical shake";
    EXPECT_NE(s.a.model->localPosition().z, 0.0f) << "the other model still shakes";
    // 91 + 1 + 150 steps make 242, just past the 240 frames of the shake.
    Player::Step(150);
    EXPECT_EQ(s.a.model->localPosition(), Vector3::zero());

    // A model is put back to zero, not to the place where the shake found it, so the offset of (1,
    // 1, 1) is lost.
    s.a.model->set_localPosition(Vector3(1, 1, 1));
    s.b.character->StartCoroutine(FsmCharacterRoutines::ModelShake(0, s.a.character, s.b.character, 0.2f, 0.05f));
    Player::Step(2);
    EXPECT_EQ(s.a.model->localPosition(), Vector3::zero()) << "0 frames: back to zero without shaking";
}

// Each step draws and places both models, also the step that reaches the duration; only then are
// they put back. Every later draw of the one random source depends on this count.
TEST(ModelShake, DrawsForBothModelsOnEveryStepUpToTheLast) {
    for (const int frames : {0, 2, 3}) {
        HitStopScene s;
        s.a.motor->SetIsJumping(true);
        s.b.motor->SetIsJumping(true);
        // A shake of 0 frames still takes one step, and so still uses two draws.
        const int steps = std::max(frames, 1);
        Random::InitState(11);
        // Plays through the expected draws first, to learn the state the random source should end
        // in. The routine then starts again from the same seed.
        for (int i = 0; i < 2 * steps; ++i) Random::insideUnitCircle();
        const Random::State after = Random::state();

        Random::InitState(11);
        s.a.character->StartCoroutine(FsmCharacterRoutines::ModelShake(frames, s.a.character, s.b.character, 0.2f, 0.01f));
        // Stops one step short, because the last step draws and then puts the models back. With 3
        // frames, steps 1 and 2 show an offset and step 3 shows zero.
        for (int step = 1; step < steps; ++step) {
            Player::Step();
            // Never below the minimum: both models are off their rest on both axes.
            for (const auto& model : {s.a.model, s.b.model}) {
                EXPECT_GE(std::fabs(model->localPosition().y), 0.01f) << frames << " step " << step;
                EXPECT_GE(std::fabs(model->localPosition().z), 0.01f) << frames << " step " << step;
            }
        }
        Player::Step();
        EXPECT_EQ(s.a.model->localPosition(), Vector3::zero()) << frames;
        EXPECT_EQ(s.b.model->localPosition(), Vector3::zero()) << frames;
        EXPECT_EQ(Random::state(), after) << frames << " frames: two draws on each of " << steps << " steps";
        // Two further steps must leave the random source untouched; a routine still running would
        // draw again.
        Player::Step(2);
        EXPECT_EQ(Random::state(), after) << "the shake has ended";
    }
}

// Amplitude 0.2, minimum 0.01: a drawn coordinate c is placed as 0.2 c over the elapsed time, its
// size held between the two. At 1/60 s that is 12 c, the amplitude for |c| of 1/60 or more; at 1 s
// it is 0.2 c, the minimum for |c| under 0.05.
TEST(ModelShake, TheOffsetIsTheDrawScaledByTheAmplitudeOverTheElapsedTime) {
    HitStopScene s;
    s.a.motor->SetIsJumping(true);
    Random::InitState(23);
    std::vector<Vector2> draws;  // a's and b's of each step
    // Draws alternate between a and b, so character i at a given step owns entry 2 * (step - 1) +
    // i. For b at step 60 that is entry 119, the last one.
    for (int i = 0; i < 2 * 60; ++i) draws.push_back(Random::insideUnitCircle());
    // Where a coordinate is placed: the amplitude at the first step, 0.2 c held at the minimum at 1 s.
    const auto placed = [](float c, bool oneSecond) {
        // At 1 s a coordinate of 0.5 gives 0.1, while 0.03 gives 0.006 and is raised to 0.01. At
        // the first step the result is the full 0.2, which holds only for coordinates that pass
        // the check named known below.
        const float size = oneSecond ? std::max(std::fabs(0.2f * c), 0.01f) : 0.2f;
        return c > 0.0f ? size : -size;
    };
    Random::InitState(23);
    // 61 frames and not 60: on its last step the shake puts the models back, and step 60 still has
    // to show an offset.
    s.a.character->StartCoroutine(FsmCharacterRoutines::ModelShake(61, s.a.character, s.b.character, 0.2f, 0.01f));
    for (int step = 1; step <= 60; ++step) {
        Player::Step();
        if (step != 1 && step != 60) continue;
        const bool late = step == 60;
        for (int i = 0; i < 2; ++i) {
            const Vector2 c = draws[static_cast<size_t>(2 * (step - 1) + i)];
            const Vector3 at = (i == 0 ? s.a.model : s.b.model)->localPosition();
            // At the first step a coordinate smaller than 1/60 is not held at the amplitude, so
            // its place is not predicted and the comparison is skipped.
            const auto known = [late](float v) { return late || std::fabs(v) >= 1.0f / 60.0f; };
            EXPECT_EQ(at.x, 0.0f);
            if (i == 1) {
                EXPECT_EQ(at.y, 0.0f) << "b is not jumping";
            }
            // The draw's x moves the model along y and its y moves it along z. Character b's x is
            // drawn too, although b does not jump, which keeps the order of draws the same.
            if (i == 0 && known(c.x)) {
                EXPECT_NEAR(at.y, placed(c.x, late), 1e-5f) << "step " << step;
            }
            if (known(c.y)) {
                EXPECT_NEAR(at.z, placed(c.y, late), 1e-5f) << "step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace chartest
