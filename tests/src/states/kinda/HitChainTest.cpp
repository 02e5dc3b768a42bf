// The kind-A knock-back and launch, the collapses, the timed loop, the downed states and the held
// poses.
#include "HitFixture.h"

#include "gameplay/presentation/DecalSpawner.h"
#include "decal/DecalProjector.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/particles/ParticleSystem.h"

#include <set>

namespace kindatest {
namespace {

// Base of the hit-chain tests. The scene member is built before a test body and destroyed after
// it, so rigs made as locals start on fresh services and are gone before the scene is.
class HitChain : public ::testing::Test {
protected:
    HitScene scene;
};


// Takes the event within one machine update, without a physics step.
void Take(const HitRig& rig, int32_t event) {
    // ASSERT returns from this helper only, so a refused event marks the test as failed but does
    // not stop its body. Updating the machine alone leaves the velocity exactly as the entered
    // state wrote it.
    ASSERT_TRUE(rig.Machine().SendEvent(event));
    rig.Machine().Update();
}

// Compares the length of the difference, which absorbs the rounding that a direction derived from
// a yaw of 90 or 270 brings in.
bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-3f; }

// --- knock-back and launch ---------------------------------------------------------------------------

TEST_F(HitChain, TheThrowGoesAwayFromTheAttackerTheWayItFaces) {
    struct Case {
        const char* name;
        int32_t event;
        float attackerX;
        bool attackerFacesPositiveX;
        Vector3 velocity;
    };
    // With a speed of 4 and an up speed of 6, an attacker at x -2 facing +x gives (4, 6, 0).
    // Turned round on the same spot it gives (-4, 6, 0), so the facing decides the sign. At
    // distance zero the horizontal part drops out and only the 6 remains.
    const Case cases[] = {
        {"left, facing +x", 47, -2.0f, true, Vector3(4.0f, 6.0f, 0.0f)},
        {"left, facing -x", 47, -2.0f, false, Vector3(-4.0f, 6.0f, 0.0f)},
        {"right, facing -x", 48, 2.0f, false, Vector3(-4.0f, 6.0f, 0.0f)},
        {"same spot: straight up", 47, 0.0f, true, Vector3(0.0f, 6.0f, 0.0f)},
        {"front launch: the up speed, the horizontal kept", 49, -2.0f, true, Vector3(3.0f, 6.0f, 0.0f)},
        {"back launch: always 15", 50, -2.0f, true, Vector3(3.0f, 15.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitRig victim;
        HitRig attacker(c.attackerX, c.attackerFacesPositiveX);
        victim.params->KnockbackSpeed = 4.0f;
        victim.params->KnockbackUpSpeed = 6.0f;
        victim.HitBy(attacker);
        // The starting velocity makes the cases tell apart: the 3 survives only in the launches,
        // and the -1 shows that the vertical speed is replaced (6) and not added to (5).
        victim.root->GetComponent<Rigidbody>()->set_velocity(Vector3(3.0f, -1.0f, 0.0f));
        Take(victim, c.event);
        EXPECT_TRUE(Near(victim.Velocity(), c.velocity)) << victim.Velocity().x << ", " << victim.Velocity().y;
    }
}

TEST_F(HitChain, RecoveryIsAllowedWithinTheRecoverHeightAndNeverWithTheGateBlocked) {
    struct Case {
        const char* name;
        float depth;  // below 0: no floor
        bool blocked;
        bool recovers;
    };
    // The limit is 1.5 and inclusive: 1.5 recovers, 1.75 does not. Finding no floor at all counts
    // as recoverable, while a depleted life refuses even at a depth of 1.
    const Case cases[] = {{"exactly at the recover height", 1.5f, false, true},
                          {"above it", 1.75f, false, false},
                          {"no ground within the ray", -1.0f, false, true},
                          {"the gate blocked", 1.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitRig victim;
        HitRig attacker(-2.0f);
        // A negative depth leaves the reference empty, which is why the destruction at the end of
        // the loop is guarded.
        Ref<GameObject> floor = c.depth >= 0.0f ? Floor(c.depth) : Ref<GameObject>();
        victim.params->AirRecoverHeight = 1.5f;
        victim.life->SetDepleted(c.blocked);
        victim.HitBy(attacker);
        victim.Ground(false);
        // A kinematic body is not moved by its velocity, so the throw cannot change the height
        // above the floor that the case sets up.
        victim.root->GetComponent<Rigidbody>()->set_isKinematic(true);
        Take(victim, 47);
        victim.Command(13);
        victim.Machine().Update();
        EXPECT_EQ(victim.In<HitStandin<16>>(), c.recovers) << victim.Current();
        // The floor goes before the next round, or it would still lie under the next victim and
        // spoil the case without ground.
        if (floor) Object::DestroyImmediate(floor.get());
    }
}

TEST_F(HitChain, AnEarlyRecoveryIsNotRememberedAndTheLandingStepPlaysOnce) {
    HitRig victim;
    HitRig attacker(-2.0f);
    // The floor starts 3 below, beyond the recover height of 1, so the command sent right after
    // the throw comes too early.
    Ref<GameObject> floor = Floor(3.0f);
    victim.params->AirRecoverHeight = 1.0f;
    victim.HitBy(attacker);
    victim.Ground(false);
    victim.root->GetComponent<Rigidbody>()->set_isKinematic(true);
    Take(victim, 48);
    victim.Command(13);
    floor->transform()->set_position(Vector3(0.0f, -1.5f, 0.0f));  // now 1 below
    // One frame is enough for the state to see the raised floor. Recovery is possible from here
    // on, yet the character stays in the throw because no new command arrives.
    Player::Step();
    auto& thrown = victim.State<KindAKnockbackBackState>();
    EXPECT_TRUE(thrown.CanRecover());
    EXPECT_TRUE(victim.In<KindAKnockbackBackState>()) << "the early 13 was dropped";
    EXPECT_FALSE(thrown.LandingPlayed());
    // Only now does the footing report ground. The landing step was still unplayed in the air, so
    // the wait below measures the effect of this call alone.
    victim.Ground(true);
    ASSERT_TRUE(Player::RunUntil([&] { return thrown.LandingPlayed(); }, 30)) << "once 85 shows on the ground";
    ASSERT_TRUE(Player::RunUntil([&] { return !victim.In<KindAKnockbackBackState>(); }, 120));
    EXPECT_TRUE(victim.In<HitStandin<54>>()) << "ended by its finished animation on the ground, lying";
    Object::DestroyImmediate(floor.get());
}

// --- collapses ---------------------------------------------------------------------------------------

class Collapse : public HitChain {
protected:
    // One prefab stands for both effect names, so a collapse that plays both shows up as two
    // active instances, one per name.
    std::shared_ptr<GameObject> prefab = GameObject::CreateAsset("DefeatEffect");

    void SetUp() override {
        prefab->AddComponent<ParticleSystem>()->main().set_duration(5.0f);
        auto table = Object::New<EffectPrefabTable>();
        for (const char* name : {KindACollapseState::DefeatEffectA, KindACollapseState::DefeatEffectB})
            table->Effects[name] = Ref<GameObject>(prefab.get());
        EffectPool::Instance()->LoadFrom(*table);
        // The pool is a shared instance, so effects left active by an earlier test are switched
        // off before this one counts.
        EffectPool::Instance()->DeactivateAll();
    }
    // The local rotations of the active instances of both effects.
    static std::vector<Quaternion> Shown() {
        // Collects rotations instead of a count, so the same helper serves the tests on number and
        // on direction. A name without a pool entry, an empty instance and an inactive one are
        // skipped.
        std::vector<Quaternion> rotations;
        for (const char* name : {KindACollapseState::DefeatEffectA, KindACollapseState::DefeatEffectB}) {
            const auto* entries = EffectPool::Instance()->Find(name);
            if (!entries) continue;
            for (const auto& entry : *entries)
                if (entry.Instance && entry.Instance->gameObject()->activeSelf())
                    rotations.push_back(entry.Instance->transform()->localRotation());
        }
        return rotations;
    }
    static bool Same(const Quaternion& q, const Vector3& euler) {
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // threshold 0.9999 accepts a difference of about 1.6 degrees.
        return std::abs(Quaternion::Dot(q, Quaternion::Euler(euler))) > 0.9999f;
    }
};

TEST_F(Collapse, DefeatEffectsOnlyWhenDepletedAndEnabled) {
    struct Case {
        bool depleted;
        bool enabled;
    };
    // Only the first case fulfils both conditions and expects two effects. The other two drop one
    // condition each and expect none.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << c.depleted << c.enabled);
        // Without this the two instances from the first case would still be active and be counted
        // in the cases that expect zero.
        EffectPool::Instance()->DeactivateAll();
        SystemSettingsModel::Instance()->EffectsEnabled->SetValue(c.enabled);
        HitRig victim;
        HitRig attacker(2.0f, false);
        victim.HitBy(attacker);
        // The life is marked depleted before the event is sent, because the effects are decided by
        // the time the entering frame has run.
        victim.life->SetDepleted(c.depleted);
        ASSERT_TRUE(victim.Enter(73));
        EXPECT_EQ(Shown().size(), c.depleted && c.enabled ? 2u : 0u);
    }
}

TEST_F(Collapse, GroundEffectsTurnWithTheOwnerNegatedFromBehindAirEffectsNever) {
    struct Case {
        int32_t event;
        float attackerX;
        Vector3 euler;
    };
    // The victim has yaw 90. Event 73 with the attacker in front at x 2 keeps 90, and event 75
    // with the attacker behind at x -2 negates it to -90. The air collapses 74 and 76 give -90
    // from either side.
    const Case cases[] = {{73, 2.0f, Vector3(0.0f, 90.0f, 0.0f)},
                          {75, -2.0f, Vector3(0.0f, -90.0f, 0.0f)},
                          {74, 2.0f, Vector3(0.0f, -90.0f, 0.0f)},
                          {76, -2.0f, Vector3(0.0f, -90.0f, 0.0f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        EffectPool::Instance()->DeactivateAll();
        HitRig victim;  // yaw 90
        // The attacker is turned towards the victim: from a negative x it faces +x, from a
        // positive x it faces -x.
        HitRig attacker(c.attackerX, c.attackerX < 0.0f);
        victim.HitBy(attacker);
        victim.life->SetDepleted(true);
        ASSERT_TRUE(victim.Enter(c.event));
        const std::vector<Quaternion> shown = Shown();
        // The count is asserted first, since the loop over the rotations would pass without
        // checking anything if the list were empty.
        ASSERT_EQ(shown.size(), 2u);
        for (const Quaternion& q : shown) EXPECT_TRUE(Same(q, c.euler));
    }
}

TEST_F(Collapse, ADepletedRegistryStatusBringsTheLifeToItsMinimumExceptForThePlayerSide) {
    // Both sides run the same setup with a registered status at zero. The life of 100 falls to its
    // minimum 0 for the non-player character and stays at 100 for the player side.
    for (const bool player : {false, true}) {
        SCOPED_TRACE(player);
        HitRig victim(0.0f, true, player);
        // The id links the character to the status registered on the next line, so the two numbers
        // must match. The rig's own record keeps its 50 and plays no part in the result.
        victim.character->SoundRowId = 4242;
        RegisterStatus(4242)->SubParameter3 = 0.0f;
        ASSERT_TRUE(victim.Enter(75));
        EXPECT_EQ(victim.life->CurrentValue(), player ? 100 : 0);
    }
    HitRig unknown;
    unknown.character->SoundRowId = 4343;  // no status: no sync
    ASSERT_TRUE(unknown.Enter(75));
    EXPECT_EQ(unknown.life->CurrentValue(), 100);
}

TEST_F(Collapse, TheFrontCollapseAtExactlyZeroHitPointsPlaysTheSecondEntry) {
    std::set<int32_t> zero;
    std::set<int32_t> other;
    // Twenty victims have exactly 0 and twenty have 0.5, which shows that a small remainder is not
    // treated as zero. Fresh victims keep one collapse from influencing the next.
    for (int i = 0; i < 40; ++i) {
        HitRig victim;
        victim.record->SubParameter3 = (i % 2 == 0) ? 0.0f : 0.5f;
        ASSERT_TRUE(victim.Enter(73));
        (i % 2 == 0 ? zero : other).insert(victim.Shown());
    }
    // All twenty zero cases must show entry 138, whereas the others must spread over five
    // different entries. HitScene seeds the engine's random numbers, so picks drawn from them
    // repeat from run to run.
    EXPECT_EQ(zero, (std::set<int32_t>{138}));
    EXPECT_EQ(other.size(), 5u);
}

TEST_F(Collapse, TheCollapseEndsInTheDownedPoseWithADecal) {
    auto prefab = GameObject::Create("DecalPrefab");
    auto projector = prefab->AddComponent<decal::DecalProjector>();
    auto spawner = GameObject::Create("Decals")->AddComponent<DecalSpawner>();
    spawner->Prefab = projector;
    // The frame lets the spawner start up before a collapse needs it.
    Player::Step();
    // Inactive projectors are counted too, and the prefab is itself a projector in the scene. The
    // test therefore compares with a count taken beforehand instead of an absolute number.
    const auto projectors = [] { return Object::FindObjectsOfType<decal::DecalProjector>(true).size(); };
    const size_t before = projectors();
    HitRig victim(3.0f);
    ASSERT_TRUE(victim.Enter(75));
    ASSERT_TRUE(Player::RunUntil([&] { return victim.In<KindADownedBackState>(); }, 120));
    EXPECT_EQ(projectors(), before + 1);
    // Downed again from elsewhere: no further mark.
    victim.Command(71);
    // Command 71 takes the downed state's transition to itself, so the pose is entered a second
    // time without coming from a collapse.
    Player::Step();
    EXPECT_EQ(projectors(), before + 1);
    // Takes the spawner out of the global services, so that collapses in later tests do not leave
    // marks through it.
    GlobalGameState::SetDecals(nullptr);
}

// --- timed loop --------------------------------------------------------------------------------------

TEST_F(HitChain, TheLoopEndsOnceItsTimeHasAccumulatedAndAPauseAddsNothing) {
    // Value B of the settings becomes the loop's duration, so it is set before the loop is
    // entered.
    scene.settings->SetValueB(2.0f);
    HitRig victim;
    ASSERT_TRUE(victim.Enter(LoopEvent));
    auto& loop = victim.State<KindATimedLoopState>();
    EXPECT_FLOAT_EQ(loop.LoopDuration(), 2.0f);
    Player::Step(30);
    GlobalGameState::WorldPause()->Pause();
    const float paused = loop.LoopTime();
    // At 60 frames per second 200 frames are over 3 seconds. Added to the half second already run,
    // they would pass the limit of 2 if the pause did not hold the time still.
    Player::Step(200);
    EXPECT_TRUE(victim.In<KindATimedLoopState>());
    EXPECT_FLOAT_EQ(loop.LoopTime(), paused);
    GlobalGameState::WorldPause()->Resume();
    // About 1.5 seconds, or 90 frames, remain after the pause, so a limit of 200 leaves room
    // without hiding a loop that hardly advances.
    ASSERT_TRUE(Player::RunUntil([&] { return !victim.In<KindATimedLoopState>(); }, 200));
    EXPECT_TRUE(victim.In<KindATimedLoopEndState>());
    EXPECT_GE(loop.LoopTime(), 2.0f);
    // Taking one frame off the final time must bring it under 2 again, so the loop overshoots by
    // less than a frame.
    EXPECT_LT(loop.LoopTime() - Time::deltaTime(), 2.0f) << "ended on the first update that reached it";
}

TEST_F(HitChain, Command71ReEntersTheLoopWithAnEventPendingAnd0IsIgnored) {
    HitRig victim;
    ASSERT_TRUE(victim.Enter(LoopEvent));
    Player::Step(10);
    auto& loop = victim.State<KindATimedLoopState>();
    // Event 0 would end the loop through its transition, so staying here shows that the state
    // drops command 0 before it reaches the machine.
    victim.Command(0);
    Player::Step();
    EXPECT_TRUE(victim.In<KindATimedLoopState>());
    ASSERT_TRUE(victim.Machine().SendEvent(60));
    victim.Command(71);
    Player::Step();
    EXPECT_TRUE(victim.In<KindATimedLoopState>()) << victim.Current();
    EXPECT_LT(loop.LoopTime(), 2.0f * Time::deltaTime()) << "started over";
}

TEST_F(HitChain, TheStartLoopsOnlyAllowedNonPlayerCharacters) {
    struct Case {
        const char* name;
        bool player;
        bool flag;
        bool bodyKnown;
        bool loops;
    };
    // The character loops if it is not on the player side and has either the flag or a known body
    // id. The last case meets both of the latter and is still refused.
    const Case cases[] = {{"flag set, body unknown", false, true, false, true},
                          {"body known", false, false, true, true},
                          {"neither", false, false, false, false},
                          {"player side with a known body", true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitRig victim(0.0f, true, c.player);
        victim.record->ExtraFlag = c.flag;
        victim.status->Calculator->SetBodyId(31);
        // The list is static and outlives a victim, so the id added by the second case would
        // otherwise make the third case loop as well.
        GameState::BodyIdListA.clear();
        if (c.bodyKnown) GameState::AddBodyId(31);
        ASSERT_TRUE(victim.Enter(51));
        ASSERT_TRUE(victim.In<KindATimedLoopStartState>());
        ASSERT_TRUE(Player::RunUntil([&] { return !victim.In<KindATimedLoopStartState>(); }, 120));
        EXPECT_EQ(victim.In<KindATimedLoopState>(), c.loops) << victim.Current();
        EXPECT_EQ(victim.In<HitStandin<0>>(), !c.loops) << victim.Current();
    }
}

// --- downed, revive, get-up --------------------------------------------------------------------------

TEST_F(HitChain, TheDownedPoseKeepsItsHashFromTheSwitchInAndWithoutOneStartsAtTheEnd) {
    HitRig fresh;
    // A hash of 0 means that no animation has been asked for yet, the condition under which the
    // pose has nothing to keep.
    ASSERT_EQ(fresh.status->Animation->CurrentStateHash(), 0);
    ASSERT_TRUE(fresh.Enter(DownedFrontEvent));
    Player::Step(20);
    EXPECT_TRUE(fresh.Playing(KindADownedFrontState::Pose));
    EXPECT_GE(fresh.Info().normalizedTime(), 1.0f) << "the pose from its last frame";

    HitRig victim;
    // Gives the wrapper an animation before the downed state is entered, so that there is a hash
    // to save.
    victim.status->Animation->CrossFade(137, 0.0f, 0.0f);
    const int32_t hash = victim.status->Animation->CurrentStateHash();
    ASSERT_TRUE(victim.Enter(DownedFrontEvent));
    EXPECT_EQ(victim.State<KindADownedFrontState>().SavedHash(), hash);
    ASSERT_TRUE(victim.Enter(60));
    // Another animation is requested while the character is away. If the state saved its hash
    // again on return, it would hold that of 140 instead of 137.
    victim.status->Animation->CrossFade(140, 0.0f, 0.0f);
    ASSERT_TRUE(victim.Enter(77));
    ASSERT_TRUE(victim.In<KindADownedFrontState>());
    EXPECT_EQ(victim.State<KindADownedFrontState>().SavedHash(), hash);
    EXPECT_EQ(victim.status->Animation->CurrentStateHash(), hash) << "replayed by its hash";
}

TEST_F(HitChain, Command5OnlyDuringAScriptAnd71RestartsWithAnEventPending) {
    HitRig victim;
    ASSERT_TRUE(victim.Enter(DownedFrontEvent));
    victim.Command(5);
    Player::Step();
    EXPECT_TRUE(victim.In<KindADownedFrontState>());
    // Event 78 would start the revive. The restart sent by command 71 replaces it, so the
    // character is still down after the frame.
    ASSERT_TRUE(victim.Machine().SendEvent(78));
    victim.Command(71);
    Player::Step();
    EXPECT_TRUE(victim.In<KindADownedFrontState>()) << victim.Current();
    EventScriptPlayer::Instance()->SetPlaying(true);
    victim.Command(5);
    Player::Step();
    // The script player is a shared instance, so it is switched off again as soon as the frame
    // that needed it has run.
    EventScriptPlayer::Instance()->SetPlaying(false);
    EXPECT_TRUE(victim.In<HitStandin<5>>()) << victim.Current();
}

TEST_F(HitChain, ReviveRefillsHealthAndStaminaAndStandsUp) {
    HitRig victim;
    // Both values start low but above their minimum, so the expected 100s can only come from the
    // refill on entering the revive.
    victim.life->SetValue(10);
    victim.stamina->SetValue(5.0f);
    ASSERT_TRUE(victim.Enter(DownedFrontEvent));
    ASSERT_TRUE(victim.Enter(78));
    EXPECT_EQ(victim.life->CurrentValue(), 100);
    EXPECT_FLOAT_EQ(victim.stamina->CurrentValue(), 100.0f);
    ASSERT_TRUE(Player::RunUntil([&] { return victim.In<HitIdle>(); }, 120));
}

TEST_F(HitChain, TheGetUpEndsByTheStanceModeAlsoUnderTheInteractionLock) {
    // The lock stays on for both rounds, so neither way out of the get-up may depend on it being
    // free.
    scene.battle->Busy.SetValue(true);
    for (const bool stance : {false, true}) {
        SCOPED_TRACE(stance);
        HitRig victim;
        victim.character->SetStanceMode(stance);
        ASSERT_TRUE(victim.Enter(GetUpBackEvent));
        // During a cross-fade the animator still reports the old state as current, so the entry
        // being faded to is accepted too.
        EXPECT_TRUE(victim.Playing(92) || victim.Shown() == 92);
        ASSERT_TRUE(Player::RunUntil([&] { return !victim.In<KindAGetUpBackState>(); }, 120));
        EXPECT_EQ(victim.In<HitStandin<11>>(), stance) << victim.Current();
    }
}

// --- held poses --------------------------------------------------------------------------------------

TEST_F(HitChain, AHoldOfTimeZeroEndsOnItsFirstUpdate) {
    HitRig victim;
    victim.params->HoldTime = 0.0f;
    ASSERT_TRUE(victim.Enter(PoseHoldCEvent));
    // The frame that enters the hold does not end it, even with a time of zero. The time is first
    // compared on the update after that.
    ASSERT_TRUE(victim.In<KindAPoseHoldCState>());
    Player::Step(2);
    EXPECT_TRUE(victim.In<HitIdle>()) << victim.Current();

    HitRig longer;
    longer.params->HoldTime = 1.0f;
    ASSERT_TRUE(longer.Enter(PoseHoldCEvent));
    // The same two frames, about 0.03 seconds, must not end a hold of one second, so the exit
    // above is due to the zero.
    Player::Step(2);
    EXPECT_TRUE(longer.In<KindAPoseHoldCState>());
}

TEST_F(HitChain, HoldAIgnoresAType2HitHoldCResolvesItAndType1Collapses) {
    HitRig attacker(2.0f, false);
    const auto hit = [&](int32_t type) {
        // The type is the only thing that varies between hits. The attacker stands at x 2 in front
        // of the victims, which is why the results are the front collapse and the front reaction.
        return AttackSpec::FromValues(10, type, 0.0f, 0, 0, Ref<CharacterBase>(attacker.character.get()));
    };
    HitRig a;
    ASSERT_TRUE(a.Enter(PoseIntroAEvent));
    ASSERT_TRUE(Player::RunUntil([&] { return a.In<KindAPoseHoldAState>(); }, 120));
    // Raises the hit on the current state directly, so the state's own handler alone decides what
    // follows.
    a.Machine().CurrentActionState()->RaiseRelayEvent5(hit(2));
    Player::Step();
    EXPECT_TRUE(a.In<KindAPoseHoldAState>());
    a.Machine().CurrentActionState()->RaiseRelayEvent5(hit(1));
    Player::Step();
    EXPECT_TRUE(a.In<KindACollapseFrontState>()) << a.Current();

    HitRig c;
    ASSERT_TRUE(c.Enter(PoseHoldCEvent));
    c.Machine().CurrentActionState()->RaiseRelayEvent5(hit(2));
    Player::Step();
    EXPECT_TRUE(c.In<KindAHitReactionFrontState>()) << c.Current();
}

}  // namespace
}  // namespace kindatest

// --- the variant character ---------------------------------------------------------------------------

namespace kindatest {
namespace {

using TestVariant = TestKindAOf<KindAVariantCharacter>;

TEST_F(HitChain, TheVariantSwapsInItsOwnTableAndLacksTheCommonRows) {
    for (const int32_t kind : {0, 1, 13, 19}) {
        SCOPED_TRACE(kind);
        // Variant and plain character are built with the same kind, so a difference between their
        // tables comes from the character class and not from the kind.
        KindARigOf<TestVariant> variant(kind, 1);
        KindARig plain(kind, 1);
        const auto& vm = variant.Machine();
        // The variant's 20 rows in place of the 120, its knock-back row over the main table's.
        EXPECT_EQ(Registrations(vm), Registrations(plain.Machine()) - 120 + 20 - 1);
        // The common rows out of the default state are gone with it: the variant's default state takes
        // none of these events, where the plain character's does.
        for (const int32_t event : {61, 17, 20, 63, 58, 51, 2, 15, 5, 3}) {
            // An empty name means that the table has no row for the event. The plain character is
            // checked with the same event to prove that the row normally exists.
            EXPECT_EQ(TargetOf<KindADefaultState>(vm, event), "") << event;
            EXPECT_NE(TargetOf<KindADefaultState>(plain.Machine(), event), "") << event;
        }
        EXPECT_EQ(TargetOf<KindADefaultState>(vm, 12), "KindAJumpTakeoffState");
        EXPECT_EQ(TargetOf<KindADefaultState>(vm, 9), "ActionState10_01");
        EXPECT_EQ(TargetOf<KindADefaultState>(vm, 1), "KindAMoveState");
        // Looks only for a part of the name, so the check does not depend on the rest of it for
        // the four kinds.
        EXPECT_NE(TargetOf<KindAHitBranchFrontState>(vm, 0).find("GroundHit"), std::string::npos);
        EXPECT_NE(TargetOf<KindAHitBranchFrontState>(vm, 12).find("AirHit"), std::string::npos);
        EXPECT_EQ(TargetOf<KindAKnockbackFrontState>(vm, 0), "KindATimedLoopStartState");
        EXPECT_EQ(TargetOf<KindATimedLoopState>(vm, 0), "KindATimedLoopEndAltState");
        EXPECT_EQ(TargetOf<KindATimedLoopEndAltState>(vm, 0), "KindADefaultState");
        // Both characters are removed in each round so they do not pile up in the scene over the
        // four kinds.
        Object::DestroyImmediate(variant.root.get());
        Object::DestroyImmediate(plain.root.get());
    }
}

TEST_F(HitChain, TheReturnCallbackSendsEvent0ToItsMachine) {
    HitRig victim;
    // A finished play, taken while the idle ignores it.
    victim.status->Animation->CrossFade(118, 0.0f, 0.0f);
    ASSERT_TRUE(victim.StepTo(118, 1.0f));
    // The info is held as a local value, so it still describes the finished play after the
    // animator has moved on to the loop.
    const AnimatorStateInfo finished = victim.Info();
    ASSERT_TRUE(victim.Enter(LoopEvent));
    // Clears the record of the event that entered the loop, so the 0 read below must come from the
    // callback.
    victim.Machine().SetLastEvent(ToEvent(-1));
    victim.character->ReturnModule->OnAnimatorState(finished);
    EXPECT_EQ(victim.Machine().LastEvent(), ToEvent(0));
    victim.Machine().Update();
    EXPECT_TRUE(victim.In<KindATimedLoopEndState>()) << "the loop's own command filter is not asked: "
                                                     << victim.Current();
}

}  // namespace
}  // namespace kindatest
