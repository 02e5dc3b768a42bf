/*
 * Covers components that create, show, hide, repeat or reset effect objects. Most tests wire a
 * component to a few scene objects, trigger it by a direct call or by activating its object, and
 * step frames to run out lifetimes and delays. Spawned instances are found by searching the scene
 * for clones by name, so a clone left over from one round would distort the next count. Several
 * checks fall just before and just after a time limit.
 */
#include "src/rendering/effects/EffectTestHelpers.h"
#include "rendering/effects/DelayedActivator.h"
#include "rendering/effects/EffectRepeater.h"
#include "rendering/effects/EffectSettings.h"
#include "rendering/effects/EffectSpawnSlots.h"
#include "rendering/effects/EffectSwap.h"
#include "rendering/effects/EffectTransformResetter.h"
#include "rendering/effects/ParticleImpactSpawner.h"

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace spawn_components_test {

using namespace engine;

using effect_test_helpers::ClonesOf;
using effect_test_helpers::ExpectNear;

// Counts the enables of its object.
class EnableCounter : public MonoBehaviour {
public:
    // Adding the counter to an active object already counts one enable, while on an inactive
    // object it starts at 0.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

Ref<Transform> PointAt(const std::string& name, const Vector3& position, const Quaternion& rotation) {
    auto go = GameObject::Create(name);
    go->transform()->SetPositionAndRotation(position, rotation);
    return go->transform();
}

struct Slots {
    std::shared_ptr<GameObject> puff = GameObject::CreateAsset("Puff");
    Ref<EffectSpawnSlots> slots = GameObject::Create("Caster")->AddComponent<EffectSpawnSlots>();
    Ref<GameObject> prefab() const { return Ref<GameObject>(puff.get()); }
};

TEST(EffectSpawnSlots, ALifetimeAboveOneHundredthEndsTheInstance) {
    // Brackets the threshold: 0.01 counts as no lifetime and keeps the instance, while 0.011 ends
    // it within the first frame of about 0.0167 s.
    for (const float lifetime : {0.01f, 0.011f}) {
        Slots s;
        s.slots->prefabA = s.prefab();
        s.slots->pointA = PointAt("Hand", {1, 2, 3}, Quaternion::Euler(0, 45, 0));
        s.slots->lifetimeA = lifetime;
        s.slots->SpawnA();
        auto puffs = ClonesOf("Puff");
        ASSERT_EQ(puffs.size(), 1u);
        EXPECT_EQ(puffs[0]->transform()->parent(), s.slots->pointA);
        ExpectNear(puffs[0]->transform()->position(), Vector3(1, 2, 3), 1e-5f);
        // The instance gets its turn of 45 degrees from its parent, so its own local rotation has
        // to be identity.
        EXPECT_EQ(puffs[0]->transform()->localRotation(), Quaternion::identity());
        Player::Step();  // 1/60 s
        EXPECT_EQ(ClonesOf("Puff").size(), lifetime > 0.01f ? 0u : 1u) << lifetime;
        Player::Step(120);
        EXPECT_EQ(ClonesOf("Puff").size(), lifetime > 0.01f ? 0u : 1u) << lifetime;
        // Removes the puff that the first round keeps, or the next round would find two.
        for (const auto& p : ClonesOf("Puff")) Object::DestroyImmediate(p.get());
    }
}

TEST(EffectSpawnSlots, TheAimedSlotFacesItsTargetAndTheFreeSlotActivatesItsOwnObjectWithoutAPoint) {
    Slots s;
    s.slots->prefabC = s.prefab();
    s.slots->pointC = PointAt("Muzzle", {0, 1, 0}, Quaternion::Euler(0, 180, 0));
    // No aim target is set yet, so this spawn takes the point's rotation: half a turn about y
    // makes forward -z.
    s.slots->SpawnAimed();
    // From the muzzle at (0, 1, 0) to (3, 1, 0) the direction is +x, which the second clone must
    // face.
    s.slots->aimTargetC = PointAt("Foe", {3, 1, 0}, Quaternion::identity());
    s.slots->SpawnAimed();
    auto aimed = ClonesOf("Puff");
    ASSERT_EQ(aimed.size(), 2u);
    ExpectNear(aimed[0]->transform()->forward(), Vector3(0, 0, -1), 1e-5f, "the point's own rotation");
    ExpectNear(aimed[1]->transform()->forward(), Vector3(1, 0, 0), 1e-5f, "towards the target");
    EXPECT_FALSE(aimed[1]->transform()->parent());

    auto shield = GameObject::Create("Shield");
    shield->SetActive(false);
    s.slots->prefabD = shield;
    // Without a point this slot activates the assigned object itself and makes no clone.
    s.slots->SpawnFree();
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_TRUE(ClonesOf("Shield").empty());
    s.slots->pointD = PointAt("Ground", {0, 0, 5}, Quaternion::identity());
    // With a point the same slot clones the object and places the copy there without a parent.
    s.slots->SpawnFree();
    auto copies = ClonesOf("Shield");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_FALSE(copies[0]->transform()->parent());
    ExpectNear(copies[0]->transform()->position(), Vector3(0, 0, 5), 1e-6f);
}

TEST(EffectSpawnSlots, SlotsWithoutTheirReferencesSpawnNothing) {
    Slots s;
    auto point = PointAt("Hand", {0, 0, 0}, Quaternion::identity());
    // Each slot lacks something different: the first its prefab, the second its point, the aimed
    // one its point although it has a target, and the free one both.
    s.slots->pointA = point;  // no prefab
    s.slots->prefabB = s.prefab();  // no point
    s.slots->prefabC = s.prefab();
    s.slots->aimTargetC = point;
    s.slots->SpawnA();
    s.slots->SpawnB();
    s.slots->SpawnAimed();
    s.slots->SpawnFree();
    EXPECT_TRUE(ClonesOf("Puff").empty());
    EXPECT_EQ(Player::exceptionsCaught(), 0);

    auto fx = GameObject::Create("Fx");
    EXPECT_FALSE(EffectSpawnSlots::HasEffectSettings(fx.get()));
    fx->AddComponent<EffectSettings>();
    EXPECT_TRUE(EffectSpawnSlots::HasEffectSettings(fx.get()));
    EXPECT_FALSE(EffectSpawnSlots::HasEffectSettings(nullptr));
}

TEST(EffectRepeater, ReplaysItsTargetEachIntervalAndOnceAtIntervalZero) {
    struct Case {
        float interval;
        int enables;  // the target's own enable included
    };
    // An interval of 0 replays once, which with the target's own enable makes 2. An interval of
    // 0.5 replays at 0 s and 0.5 s, which makes 3.
    for (const Case c : {Case{0.0f, 2}, Case{0.5f, 3}}) {
        Player::SetFrameStep(0.05);
        auto target = GameObject::Create("Flash");
        auto counter = target->AddComponent<EnableCounter>();
        auto repeater = GameObject::Create("Loop")->AddComponent<EffectRepeater>();
        repeater->target = target;
        repeater->interval = c.interval;
        Player::Step(20);  // a second: replays at the start and half a second later
        EXPECT_EQ(counter->enables, c.enables) << c.interval;
        Object::DestroyImmediate(repeater->gameObjectPtr());
        Object::DestroyImmediate(target.get());
    }
}

TEST(DelayedActivator, EachEnableHidesTheTargetAndShowsItOnceAfterTheDelay) {
    Player::SetFrameStep(0.25);
    auto target = GameObject::Create("Burst");
    auto go = GameObject::Create("Timer");
    go->SetActive(false);
    auto activator = go->AddComponent<DelayedActivator>();
    activator->target = target;
    for (int round = 0; round < 2; ++round) {
        go->SetActive(true);
        // The target was active until now, so it is hidden during the activation itself and not on
        // a later frame.
        EXPECT_FALSE(target->activeSelf()) << round;
        Player::Step(3);
        EXPECT_FALSE(target->activeSelf()) << round << ": 0.75 s";
        Player::Step();
        EXPECT_TRUE(target->activeSelf()) << round << ": 1 s";
        // Hidden by hand and then left for another full second, so a timer that repeated would
        // show it again.
        target->SetActive(false);
        Player::Step(4);
        EXPECT_FALSE(target->activeSelf()) << round << ": once per enable";
        target->SetActive(true);  // shown when the activator is enabled again
        go->SetActive(false);
    }
}

TEST(EffectSwap, ShowingTwiceActsOnceAndHidingBringsTheMeshAndBodyBack) {
    auto go = GameObject::Create("Crate");
    auto mesh = go->AddComponent<MeshRenderer>();
    auto body = go->AddComponent<Rigidbody>();
    auto fire = GameObject::Create("Fire");
    fire->SetActive(false);
    auto counter = fire->AddComponent<EnableCounter>();
    auto swap = go->AddComponent<EffectSwap>();
    // The empty entry checks that showing and hiding pass over missing objects.
    swap->effectObjects = {fire, Ref<GameObject>()};

    swap->ShowEffect();
    // Switched off behind the component's back: if the second show were not ignored, it would
    // activate the fire again and raise the counter to 2.
    fire->SetActive(false);
    swap->ShowEffect();
    EXPECT_FALSE(fire->activeSelf()) << "the second show does nothing";
    EXPECT_EQ(counter->enables, 1);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->detectCollisions());

    swap->HideEffect();
    EXPECT_FALSE(swap->shown);
    EXPECT_TRUE(mesh->enabled());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->detectCollisions());
    // Hiding cleared the shown flag, so this call acts again, unlike the repeated one above.
    swap->ShowEffect();
    EXPECT_TRUE(fire->activeSelf());

    // Without a body it only swaps what it shows.
    auto bare = GameObject::Create("Lamp");
    auto bareMesh = bare->AddComponent<MeshRenderer>();
    auto bareSwap = bare->AddComponent<EffectSwap>();
    bareSwap->ShowEffect();
    EXPECT_FALSE(bareMesh->enabled());
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST(ParticleImpactSpawner, SpawnsAnImpactAtEachCollisionAndNothingWithoutEvents) {
    Player::SetFrameStep(1.0 / 60.0);
    auto splash = GameObject::CreateAsset("Splash");
    auto emitter = GameObject::Create("Rain");
    auto ps = emitter->AddComponent<ParticleSystem>();
    ps->main().set_startSpeed(10.0f);
    ps->main().set_startLifetime(2.0f);
    ps->main().set_simulationSpace(ParticleSystemSimulationSpace::World);
    // With no continuous emission and a burst of one, a single particle exists, so exactly one
    // splash can be expected.
    ps->emission().set_rateOverTime(0.0f);
    ps->emission().SetBursts(std::vector<ParticleBurst>{ParticleBurst(0.0f, 1)});
    auto wall = GameObject::Create("Wall");
    wall->transform()->set_position({0, 0, 1.5f});
    // A collision plane faces along its transform's up axis. Turning -90 degrees about x points
    // that axis to -z, towards the emitter.
    wall->transform()->set_rotation(Quaternion::Euler(-90, 0, 0));
    auto collision = ps->collision();
    collision.set_enabled(true);
    collision.AddPlane(wall->transform());
    // Without these messages the spawner's collision callback would not be called.
    collision.set_sendCollisionMessages(true);
    auto spawner = emitter->AddComponent<ParticleImpactSpawner>();
    spawner->impactPrefab = Ref<GameObject>(splash.get());
    spawner->lifetime = 0.1f;
    auto turn = GameObject::Create("Turn");
    turn->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    spawner->rotationSource = turn;

    Player::Step();
    // Called by hand while the particle is still short of the wall: with no collision events to
    // read, nothing is spawned.
    spawner->OnParticleCollision(wall.get());  // nothing collided yet
    EXPECT_TRUE(ClonesOf("Splash").empty());

    // At speed 10 the particle covers 1.5 in 0.15 s, about 9 frames. The loop stops at the first
    // splash because a fixed longer wait could outlast its short lifetime.
    for (int i = 0; i < 20 && ClonesOf("Splash").empty(); ++i) Player::Step();
    auto splashes = ClonesOf("Splash");
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_NEAR(splashes[0]->transform()->position().z, 1.5f, 1e-4f);
    // The rotation comes from the rotation source and not from the wall or the emitter.
    EXPECT_NEAR(Quaternion::Angle(splashes[0]->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f);
    // The lifetime of 0.1 s is 6 frames, so 7 go past it.
    Player::Step(7);
    EXPECT_TRUE(ClonesOf("Splash").empty());
}

TEST(EffectTransformResetter, RestoresThePoseItWokeWithOnEachEnable) {
    auto go = GameObject::Create("Shard");
    go->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 30, 0));
    go->transform()->set_localScale({2, 2, 2});
    auto resetter = go->AddComponent<EffectTransformResetter>();
    // The object is active, so the component wakes inside AddComponent and records the pose there.
    // The transform has to be set before that call.
    EXPECT_TRUE(resetter->recorded);
    go->transform()->SetPositionAndRotation({-4, 0, 9}, Quaternion::Euler(10, 0, 0));
    go->transform()->set_localScale({0.1f, 0.1f, 0.1f});
    // The pose is changed while the object is active and only the next enable restores it, so the
    // object has to go off and on again.
    go->SetActive(false);
    go->SetActive(true);
    ExpectNear(go->transform()->position(), Vector3(1, 2, 3), 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 0.01f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));

    // The motor sample of the same short name keeps its own registry entry.
    const TypeInfo* info = TypeRegistry::Find(std::string_view("EffectTransformResetter"));
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info, TypeRegistry::Find(std::string_view("TransformResetter")));
}

}  // namespace spawn_components_test
}  // namespace orvane
