/*
 * Exercises small presentation components in a running engine: pooled particle effects, an idle
 * burst on a timer, hit forwarding, a sphere probe and a text relay. The timed cases fix the frame
 * rate at 60, so stepped frames convert directly to seconds. The probe cases build on the relay:
 * the probe finds colliders, and the relay on a found object passes the attack to its listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/hits/AttackSpec.h"
#include "character/presentation/HitRelay.h"
#include "character/presentation/PrefixedTextRelay.h"
#include "character/presentation/effects/RandomIdleBurst.h"
#include "character/presentation/SphereHitProbe.h"
#include "character/presentation/effects/TimedParticleEffect.h"
#include "character/presentation/effects/TimedParticleEffectPool.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "support/CharacterStubs.h"
#include "ui/tmp/TMP_Text.h"

namespace {

using namespace engine;
using namespace orvane;

// --- Timed particle effects and their pool ---------------------------------------------------------

struct EffectPoolScene {
    Ref<TimedParticleEffectPool> pool = TimedParticleEffectPool::Instance();
    Ref<TimedParticleEffect> prefab;

    EffectPoolScene() {
        // At 60 frames per second, 180 steps make up the 3 seconds that an effect lasts.
        Player::SetFrameRate(60);
        auto object = GameObject::Create("Sparks");
        object->AddComponent<ParticleSystem>();
        prefab = object->AddComponent<TimedParticleEffect>();
        object->SetActive(false);  // an asset-like template that never runs itself
    }
};

// Follows two pooled items through their life. An item counts as idle once its object is inactive,
// and the same two objects have to serve every request.
TEST(TimedParticleEffect, APlayedEffectGoesBackToItsPoolAfterItsDurationAndAtOnceAfterStop) {
    EffectPoolScene s;
    auto effect = s.pool->Get(s.prefab);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->gameObject()->name(), "Sparks");
    EXPECT_EQ(effect->transform()->parent(), s.pool->transform());
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    effect->Play();
    EXPECT_TRUE(effect->Particles()->isPlaying());
    // Requested but never played, to show that an item does not stay taken merely because it was
    // handed out.
    auto second = s.pool->Get(s.prefab);
    EXPECT_NE(second, effect) << "while one plays, another one is handed out";
    Player::Step(1);
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "an unplayed effect goes back at once";
    EXPECT_EQ(s.pool->Items(), (std::vector<Ref<TimedParticleEffect>>{effect, second}));

    // Together with the single step above this makes 180 frames, exactly 3 seconds, at which point
    // the effect must still be active.
    Player::Step(179);
    EXPECT_TRUE(effect->gameObject()->activeSelf()) << "still within its 3 s";
    // Counts on from the 180 frames already run. The loop gives up at 190 so that an effect that
    // never ends cannot hang the test, and the check below allows two frames of slack.
    int frames = 180;
    while (effect->gameObject()->activeSelf() && frames < 190) Player::Step(1), ++frames;
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_LE(frames, 182);

    // Both items are idle by now, so the pool has to take the first in its list rather than the
    // most recently used.
    auto again = s.pool->Get(s.prefab);
    EXPECT_EQ(again, effect) << "the first idle item is handed out again";
    again->Play();
    // Ten frames are far short of 3 seconds, so the return to the pool below can only be due to
    // Stop.
    Player::Step(10);
    again->Stop();
    EXPECT_FALSE(again->Particles()->isPlaying());
    EXPECT_EQ(again->Particles()->particleCount(), 0);
    Player::Step(1);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    // Still the two original items: the third request reused one instead of creating another.
    EXPECT_EQ(s.pool->Items().size(), 2u);
}

TEST(TimedParticleEffect, ThePoolIsOnePerSceneAndRefusesAMissingPrefab) {
    EffectPoolScene s;
    EXPECT_EQ(TimedParticleEffectPool::Instance(), s.pool);
    auto second = GameObject::Create("SecondPool")->AddComponent<TimedParticleEffectPool>();
    Player::Step(1);
    // A reference to a destroyed object tests as false, which is how the removal shows.
    EXPECT_FALSE(second) << "a second pool removes itself";
    EXPECT_THROW(s.pool->Get({}), NullReferenceException);
}

// --- Random idle burst -----------------------------------------------------------------------------

struct BurstScene {
    // Rest is a looping state and Idle plays once for 1 second, so Idle's normalized time equals
    // the seconds played. The scene keeps the owning pointer, since the animator is handed a
    // reference made from the raw one.
    std::shared_ptr<RuntimeAnimatorController> controller = AnimatorControllerLoader::Load(nlohmann::json::parse(
        R"({"name": "Idler", "layers": [{"name": "Base", "states": [
              {"name": "Rest", "clip": {"length": 1.0, "loop": true}},
              {"name": "Idle", "clip": {"length": 1.0}}]}]})"));
    Ref<GameObject> object = GameObject::Create("Idler");
    Ref<ParticleSystem> particles = object->AddComponent<ParticleSystem>();
    Ref<RandomIdleBurst> burst;

    explicit BurstScene(bool withAnimator) {
        Player::SetFrameRate(60);
        // A fixed seed makes the random offsets the same on every run.
        Random::InitState(42);
        // Stopped and cleared so that isPlaying can later serve as the sign of a burst.
        particles->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        burst = object->AddComponent<RandomIdleBurst>();
        burst->StateName = "Idle";
        burst->Particles = particles;
        burst->BasePosition = Vector3(10, 0, 0);
        burst->MinimumDelay = 100;  // every delay is 100 ms
        burst->MaximumDelay = 101;
        if (!withAnimator) return;
        burst->Animator = object->AddComponent<Animator>();
        burst->Animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    }
    bool Bursted() const { return particles->isPlaying(); }
    // The burst landed within the offset range around the base position.
    void ExpectPlaced() const {
        // Offsets reach up to 3 either way in x and z around the base at (10, 0, 0), which gives 7
        // to 13 and -3 to 3; the height does not change.
        const Vector3 p = object->transform()->localPosition();
        EXPECT_GE(p.x, 7.0f);
        EXPECT_LE(p.x, 13.0f);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_GE(p.z, -3.0f);
        EXPECT_LE(p.z, 3.0f);
    }
};

TEST(RandomIdleBurst, AnUnfinishedStateIsRescheduledWithoutAReplay) {
    BurstScene s(true);
    // Started by hand at time 0, so the delays that end during the next second find the state
    // unfinished.
    s.burst->Animator->Play("Idle", 0, 0.0f);
    Player::Step(1);  // Start: the first delay begins
    EXPECT_TRUE(s.burst->Busy);
    Player::Step(30);  // two delays ended while Idle plays (0.5 s of 1 s)
    EXPECT_FALSE(s.Bursted());
    // The object has not moved either: a delay that ends too early neither places nor plays, it
    // only starts the next delay.
    EXPECT_EQ(s.object->transform()->localPosition(), Vector3::zero());
    EXPECT_TRUE(s.burst->Busy);

    Player::RunUntil([&] { return s.Bursted(); }, 60);  // the first delay after Idle played through
    ASSERT_TRUE(s.Bursted());
    s.ExpectPlaced();
    // Below 0.1 of a 1 second clip means Idle restarted within the last 6 frames. Without a replay
    // the time would be about 1 or more.
    EXPECT_LT(s.burst->Animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.1f) << "Idle replayed from its start";
    EXPECT_TRUE(s.burst->Busy) << "and the next delay runs";
}

TEST(RandomIdleBurst, WithoutAnAnimatorEveryDelayEndsInABurst) {
    BurstScene s(false);
    Player::RunUntil([&] { return s.Bursted(); }, 20);
    ASSERT_TRUE(s.Bursted());
    s.ExpectPlaced();
    // Clears the first burst; otherwise the next wait would end at once on the same one.
    s.particles->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    Player::RunUntil([&] { return s.Bursted(); }, 20);
    EXPECT_TRUE(s.Bursted()) << "the chain goes on";
}

TEST(RandomIdleBurst, ADisabledBurstNeitherPlaysNorSchedules) {
    BurstScene s(false);
    s.burst->set_enabled(false);
    // Half a second, several times the 100 ms delay, so a scheduled burst would have shown by now.
    Player::Step(30);
    EXPECT_FALSE(s.burst->Busy);
    // A direct call is refused as well, not only the timer.
    s.burst->PlayOnce();
    EXPECT_FALSE(s.Bursted());
}

// --- Hit relay, sphere probe and text relay --------------------------------------------------------

TEST(HitRelay, WakesWithItsColliderSolidAndOffAndPassesAttacksOn) {
    auto object = GameObject::Create("Relay");
    auto box = object->AddComponent<BoxCollider>();
    // Given the opposite of what the relay must set, so that the change to a solid collider is
    // visible.
    box->set_isTrigger(true);
    // The relay looks for its collider as it is added, so the box has to be on the object first.
    // The bare relay below has none and fails when asked to enable it.
    auto relay = object->AddComponent<HitRelay>();
    EXPECT_EQ(relay->HitCollider, Ref<Collider>(box));
    EXPECT_FALSE(box->isTrigger());
    EXPECT_FALSE(box->enabled());
    relay->SetColliderEnabled(true);
    EXPECT_TRUE(box->enabled());

    const auto attack = AttackSpec::FromValues(5, 0, 0.0f, 0, 0, {});
    relay->OnHit(attack, {});  // nobody listens
    std::vector<std::shared_ptr<AttackSpec>> received;
    relay->Hit += [&](std::shared_ptr<AttackSpec> attack) { received.push_back(std::move(attack)); };
    relay->OnHit(attack, object);
    // Compares pointers, so listeners must receive the very same attack object and not a copy.
    EXPECT_EQ(received, std::vector<std::shared_ptr<AttackSpec>>{attack});

    auto bare = GameObject::Create("Bare")->AddComponent<HitRelay>();
    EXPECT_FALSE(bare->HitCollider);
    EXPECT_THROW(bare->SetColliderEnabled(true), NullReferenceException);
}

// A character that records the commands it receives.
class CommandLog : public testsupport::CharacterStubs<CharacterBase> {
public:
    std::vector<int32_t> commands;
    void ReceiveCommand(int32_t command) override { commands.push_back(command); }
    // The remaining overrides are inert, because the probe tests look only at the recorded
    // commands.
    void ReceiveMoveInput(const Vector2&) override {}
    int32_t CurrentStateId() const override { return -1; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
};

// A probe on a player-side character at the origin facing +z, and objects around it.
struct ProbeScene {
    Ref<GameObject> owner = GameObject::Create("Owner");
    Ref<CommandLog> attacker = owner->AddComponent<CommandLog>();
    Ref<SphereHitProbe> probe;

    ProbeScene() {
        owner->set_tag("Player");
        owner->AddComponent<BoxCollider>();
        // The owner carries a collider and a relay of its own, so the tests can show that the
        // probe leaves its own character out.
        owner->AddComponent<HitRelay>();
        auto probeObject = GameObject::Create("Probe");
        // The probe works through its parent and throws without one.
        probeObject->transform()->SetParent(owner->transform().get(), false);
        probe = probeObject->AddComponent<SphereHitProbe>();
        probe->Attack = AttackSpec::FromValues(5, 0, 0.0f, 0, 0, attacker);
    }
    // An object at z with a box collider (two when asked), and a recording relay and character.
    Ref<GameObject> Add(const char* name, const char* tag, float z, bool target = true, int colliders = 1) const {
        auto object = GameObject::Create(name);
        object->set_tag(tag);
        object->transform()->set_position(Vector3(0, 0, z));
        for (int i = 0; i < colliders; ++i) object->AddComponent<BoxCollider>()->set_size(Vector3(0.5f, 0.5f, 0.5f));
        if (target) {
            auto relay = object->AddComponent<HitRelay>();
            // A relay switches its collider off when it wakes, so without this line the probe
            // could not find it.
            relay->SetColliderEnabled(true);
            object->AddComponent<CommandLog>();
        }
        return object;
    }
};

// Only the enemy meets every condition. The ally carries the attacker's own tag, the prop has no
// relay or character to receive anything, and the last object is out of reach at z = 3.
TEST(SphereHitProbe, DeliversOnceToEachTargetOfTheOtherSideInFront) {
    ProbeScene s;
    // Two colliders on one object give the probe two hits, which must still count as one target.
    auto enemy = s.Add("Enemy", "Enemy", 0.6f, true, 2);
    auto ally = s.Add("Ally", "Player", 0.6f);
    auto prop = s.Add("Prop", "Enemy", 0.6f, false);
    auto far = s.Add("Far", "Enemy", 3.0f);
    std::vector<Ref<GameObject>> sources;
    // The prop is left out because it has no relay to subscribe to.
    for (const auto& target : {enemy, ally, far})
        target->GetComponent<HitRelay>()->Hit += [&, target](std::shared_ptr<AttackSpec> attack) {
            EXPECT_EQ(attack, s.probe->Attack);
            sources.push_back(target);
        };
    Player::Step(1);

    s.probe->Probe(false);
    EXPECT_EQ(s.probe->Found(), std::vector<Ref<GameObject>>{enemy});
    EXPECT_EQ(sources, std::vector<Ref<GameObject>>{enemy});

    // With true the probe sends its command to the character instead of delivering the attack
    // through the relay.
    s.probe->Probe(true);
    EXPECT_EQ(enemy->GetComponent<CommandLog>()->commands, std::vector<int32_t>{SphereHitProbe::ProbeCommand});
    EXPECT_TRUE(ally->GetComponent<CommandLog>()->commands.empty());
    EXPECT_TRUE(s.attacker->commands.empty());
    EXPECT_EQ(sources.size(), 1u) << "sending a command delivers nothing";
}

TEST(SphereHitProbe, NeedsAParentAndWhenDeliveringAnAttackWithAnAttacker) {
    ProbeScene s;
    s.Add("Enemy", "Enemy", 0.6f);
    Player::Step(1);
    // Only the attacker is emptied and the attack itself remains, so it is the missing attacker
    // that makes delivery throw.
    s.probe->Attack->Attacker = {};
    EXPECT_THROW(s.probe->Probe(false), NullReferenceException);
    s.probe->Probe(true);  // a command needs no attack
    s.probe->transform()->SetParent(nullptr);
    EXPECT_THROW(s.probe->Probe(true), NullReferenceException);
}

TEST(PrefixedTextRelay, SetsThePrefixedTextAndForwardsAValueUnchanged) {
    auto text = GameObject::Create("Label")->AddComponent<ui::TextMeshProUGUI>();
    auto relay = GameObject::Create("Relay")->AddComponent<PrefixedTextRelay>();
    relay->Text = text;
    relay->Prefix = "Lv ";
    relay->SetText("12");
    EXPECT_EQ(text->text(), "Lv 12");
    // Forward bypasses the prefix and replaces the whole text, so nothing of "Lv 12" remains.
    relay->Forward("raw");
    EXPECT_EQ(text->text(), "raw");
}

}  // namespace
