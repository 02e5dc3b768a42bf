/*
 * Fires a raycasting beam effect at a collider of known depth and checks what it reports, spawns
 * and stretches. The laser is built inactive, each test sets the spawner's fields and then
 * activates it, because with no delay the cast happens during activation itself. After that the
 * tests step frames and read three things: the hits collected by the laser's event handler, the
 * length scale of the beam renderers, and the clones named Spark. Distances are chosen so that the
 * expected numbers follow from the panel's depth and the beam's start size.
 */
#include "src/rendering/effects/EffectTestHelpers.h"
#include "rendering/effects/HitEventLogger.h"
#include "rendering/effects/PhysicsProjectile.h"
#include "rendering/effects/RaycastImpactSpawner.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Gizmos.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace raycast_impact_spawner_test {

using namespace engine;

using effect_test_helpers::ClonesOf;
using effect_test_helpers::ExpectNear;

// An impact effect whose mesh is green.
struct GreenImpact {
    // The shared pointer keeps the asset alive as long as the struct, so a GreenImpact must be in
    // scope while a spawner still has clones to make from it.
    std::shared_ptr<GameObject> asset = GameObject::CreateAsset("Spark");
    Ref<Material> material = Object::New<Material>();
    GreenImpact() {
        material->SetColor("_Color", Color(0, 1, 0, 1));
        asset->AddComponent<MeshRenderer>()->set_sharedMaterial(material.get());
    }
    Ref<GameObject> ref() const { return Ref<GameObject>(asset.get()); }
};

// A beam effect at the origin facing +z: a marked beam system of start size 0.5 and an unmarked glow,
// the spawner on the root. Inactive until fired; one physics step per frame.
struct Laser {
    Ref<GameObject> root;
    Ref<ParticleSystemRenderer> core;
    Ref<ParticleSystemRenderer> glow;
    Ref<RaycastImpactSpawner> spawner;
    // Copies of the reported hits in the order they arrived, so a test can compare the count
    // before and after a frame.
    std::vector<HitEventArgs> hits;

    // Needs root to exist already. Since root is inactive when the constructor calls this, the new
    // child stays inactive in the hierarchy until Fire.
    Ref<ParticleSystemRenderer> System(const std::string& name, float startSize) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(root->transform());
        go->AddComponent<ParticleSystem>()->main().set_startSize(startSize);
        return go->AddComponent<ParticleSystemRenderer>();
    }

    Laser() {
        Time::set_fixedDeltaTime(1.0f / 60.0f);
        Player::SetFrameStep(1.0f / 60.0f);
        root = GameObject::Create("Laser");
        // Deactivated before the spawner is added, otherwise adding it would enable it and cast
        // before a test had set its fields.
        root->SetActive(false);
        // Only the marker in the name sets this system apart from the glow. Its start size divides
        // the hit distance: a hit at 4.5 gives a length scale of 4.5 / 0.5 = 9.
        core = System(std::string("Core") + RaycastImpactSpawner::BeamNameMarker, 0.5f);
        glow = System("Glow", 1.0f);
        spawner = root->AddComponent<RaycastImpactSpawner>();
        // The handler captures this, so a Laser must stay at its address and must not be copied or
        // outlived by events from its spawner.
        spawner->HitDetected += [this](Object* sender, const HitEventArgs& args) {
            EXPECT_EQ(sender, spawner.get());
            hits.push_back(args);
        };
    }
    // Does nothing on an active laser. To fire again, deactivate the root first, as the
    // reactivation test does.
    void Fire() { root->SetActive(true); }
};

// A panel whose near face is at z = depth - 0.5, on a kinematic cart.
struct Panel {
    // The body sits on the cart and the collider on the child, so a test can tell whether a hit
    // names the body's object or the collider's.
    Ref<GameObject> cart = GameObject::Create("Cart");
    Ref<GameObject> go = GameObject::Create("Panel");
    Ref<BoxCollider> box;
    explicit Panel(float depth) {
        cart->AddComponent<Rigidbody>()->set_isKinematic(true);
        go->transform()->SetParent(cart->transform());
        box = go->AddComponent<BoxCollider>();
        box->set_size({4, 4, 1});
        MoveTo({0, 0, depth});
    }
    void MoveTo(const Vector3& p) {
        cart->transform()->set_position(p);
        // Hands the new pose to physics at once. Fire can cast before any physics step has run,
        // and the ray would then meet the panel at its old place.
        Physics::SyncTransforms();
    }
};

TEST(RaycastImpactSpawner, ACastReportsPlacesTheImpactsAndStretchesTheMarkedBeams) {
    Panel panel(5.0f);
    GreenImpact impact;
    Laser laser;
    // The empty entry in the middle is skipped, which is why three entries give two sparks.
    laser.spawner->impactPrefabs = {impact.ref(), Ref<GameObject>(), impact.ref()};
    // The surface is hit at z = 4.5 and its normal points to -z, so the sparks are expected at 4.5
    // - 0.5 = 4.0.
    laser.spawner->normalOffset = 0.5f;
    // With this off, the instances become children of the laser's root, which the parent check
    // below relies on.
    laser.spawner->impactInWorld = false;
    // Half a second is 30 frames of 1/60 s, so the 31 frames stepped at the end go just past it.
    laser.spawner->instanceLifetime = 0.5f;
    // The prefab's material is green and the instances are expected to be pure red, so a spark
    // that kept its own colour would fail.
    laser.spawner->hue = -0.89f;
    laser.Fire();  // no delay: casts at once, on the effect's first enable

    ASSERT_EQ(laser.hits.size(), 1u);
    ExpectNear(laser.hits[0].point, Vector3(0, 0, 4.5f), 1e-4f);
    EXPECT_EQ(laser.hits[0].collider.get(), panel.box.get());
    EXPECT_EQ(laser.hits[0].gameObject.get(), panel.cart.get()) << "the body's object";
    EXPECT_NEAR(laser.core->lengthScale(), 9.0f, 1e-4f);
    // 2 is the value a renderer has before anything stretches it. The following test finds the
    // same value on the core after a miss.
    EXPECT_EQ(laser.glow->lengthScale(), 2.0f) << "unmarked";

    auto sparks = ClonesOf("Spark");
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_EQ(laser.spawner->spawned.size(), 2u);
    for (const auto& s : sparks) {
        ExpectNear(s->transform()->position(), Vector3(0, 0, 4.0f), 1e-4f, "off the surface along its normal");
        ExpectNear(s->transform()->forward(), Vector3(0, 0, -1), 1e-4f);
        EXPECT_EQ(s->transform()->parent().get(), laser.root->transformPtr());
        EXPECT_EQ(s->GetComponent<MeshRenderer>()->material()->GetColor("_Color"), Color(1, 0, 0, 1));
    }
    EXPECT_FALSE(laser.spawner->following);

    Gizmos::DrawScene();
    ASSERT_FALSE(Gizmos::Recorded().empty());
    // The last gizmo drawn is the ray. It ends at z = 100 although the panel was hit at 4.5, so it
    // shows the reach of the cast and not the hit.
    const GizmoRecord& ray = Gizmos::Recorded().back();
    EXPECT_EQ(ray.color, Color(0, 0, 1, 1));
    EXPECT_EQ(ray.to, Vector3(0, 0, 100));

    Player::Step(31);
    EXPECT_TRUE(ClonesOf("Spark").empty());
}

// Brackets the threshold: 0.001 still casts inside Fire, while 0.0011 has no hit right after Fire
// and one after the next frame, whose 1/60 s is longer than the delay.
TEST(RaycastImpactSpawner, ADelayAboveOneThousandthDefersTheCast) {
    for (const float delay : {0.001f, 0.0011f}) {
        Panel panel(5.0f);
        Laser laser;
        laser.spawner->delay = delay;
        laser.Fire();
        const bool deferred = delay > 0.001f;
        EXPECT_EQ(laser.hits.size(), deferred ? 0u : 1u) << delay;
        Player::Step();
        EXPECT_EQ(laser.hits.size(), 1u) << delay;
        // The structs have no destructor that removes their objects. Left in the scene, this
        // round's panel would stand in the next round's beam, and this spawner could still call a
        // handler whose Laser is gone.
        Object::DestroyImmediate(laser.root.get());
        Object::DestroyImmediate(panel.cart.get());
    }
}

TEST(RaycastImpactSpawner, ALifetimeOfZeroKeepsTheInstancesUnlessDisablingDestroysThem) {
    for (const bool destroyOnDisable : {false, true}) {
        Panel panel(5.0f);
        GreenImpact impact;
        Laser laser;
        laser.spawner->impactPrefabs = {impact.ref()};
        laser.spawner->instanceLifetime = 0.0f;
        laser.spawner->destroyOnDisable = destroyOnDisable;
        laser.Fire();
        // 600 frames of 1/60 s are ten seconds, which shows that zero means no time limit and not
        // an immediate end.
        Player::Step(600);
        EXPECT_EQ(ClonesOf("Spark").size(), 1u);
        laser.root->SetActive(false);
        // A frame passes before counting, so that a destruction carried out at the end of the
        // frame has taken effect.
        Player::Step();
        EXPECT_EQ(ClonesOf("Spark").size(), destroyOnDisable ? 0u : 1u) << destroyOnDisable;
        // In the round that keeps the instance it is still here, and the next round's count of 1
        // would come out as 2.
        for (const auto& s : ClonesOf("Spark")) Object::DestroyImmediate(s.get());
        Object::DestroyImmediate(laser.root.get());
        Object::DestroyImmediate(panel.cart.get());
    }
}

TEST(RaycastImpactSpawner, WithoutPrefabsAHitStillReportsAndStretches) {
    Panel panel(3.0f);
    Laser laser;
    laser.Fire();
    ASSERT_EQ(laser.hits.size(), 1u);
    // The near face is at 3 - 0.5 = 2.5, and 2.5 / 0.5 = 5.
    EXPECT_NEAR(laser.core->lengthScale(), 5.0f, 1e-4f);
    EXPECT_TRUE(laser.spawner->spawned.empty());
}

TEST(RaycastImpactSpawner, FollowingMovesTheInstancesAndAMissKeepsTheScales) {
    Panel panel(5.0f);
    // The panel is 4 wide, so at x = 100 it covers 98 to 102 and the ray along z passes it by.
    panel.MoveTo({100, 0, 5});  // out of the beam
    GreenImpact impact;
    Laser laser;
    laser.spawner->impactPrefabs = {impact.ref()};
    laser.spawner->followHit = true;
    laser.spawner->instanceLifetime = 0.0f;
    laser.Fire();
    EXPECT_TRUE(laser.hits.empty());
    EXPECT_TRUE(laser.spawner->following) << "a miss starts the following too";
    EXPECT_EQ(laser.core->lengthScale(), 2.0f);

    // The first hit found while following both creates the spark and stretches the beam, with no
    // new activation.
    panel.MoveTo({0, 0, 5});
    Player::Step();
    auto sparks = ClonesOf("Spark");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_NEAR(laser.core->lengthScale(), 9.0f, 1e-4f);

    // The near face is now at 6.5, so the same spark moves there and the scale becomes 6.5 / 0.5 =
    // 13.
    panel.MoveTo({0, 0, 7});
    Player::Step();
    EXPECT_EQ(ClonesOf("Spark").size(), 1u) << "moved, not made again";
    ExpectNear(sparks[0]->transform()->position(), Vector3(0, 0, 6.5f), 1e-4f);
    EXPECT_NEAR(laser.core->lengthScale(), 13.0f, 1e-4f);

    // Losing the surface reports nothing and resets nothing: the spark and the beam stay as the
    // last hit left them.
    panel.MoveTo({100, 0, 7});
    const size_t hitsBefore = laser.hits.size();
    Player::Step();
    EXPECT_EQ(laser.hits.size(), hitsBefore);
    EXPECT_NEAR(laser.core->lengthScale(), 13.0f, 1e-4f);
    ExpectNear(sparks[0]->transform()->position(), Vector3(0, 0, 6.5f), 1e-4f);
}

TEST(RaycastImpactSpawner, AReactivationMakesFreshInstancesAfterItsOwnDelay) {
    Panel panel(5.0f);
    GreenImpact impact;
    Laser laser;
    laser.spawner->impactPrefabs = {impact.ref()};
    laser.spawner->instanceLifetime = 0.0f;
    laser.spawner->followHit = true;
    laser.spawner->delay = 0.25f;
    laser.Fire();
    // The delay of 0.25 s is 15 frames, so 16 frames include the cast.
    Player::Step(16);
    ASSERT_EQ(ClonesOf("Spark").size(), 1u);
    const Ref<GameObject> first = laser.spawner->spawned.at(0);

    laser.root->SetActive(false);
    laser.Fire();
    // Activating again empties the list at once, before the new delay has run, but does not
    // destroy the spark that was in it. That is why two clones exist at the end.
    EXPECT_TRUE(laser.spawner->spawned.empty());
    const size_t hitsBefore = laser.hits.size();
    // 10 frames are about 0.17 s, short of the delay. The 6 after them bring the total to 16, as
    // in the first round.
    Player::Step(10);
    EXPECT_EQ(laser.hits.size(), hitsBefore) << "waits for the delay again";
    Player::Step(6);
    ASSERT_EQ(laser.spawner->spawned.size(), 1u);
    EXPECT_NE(laser.spawner->spawned[0].get(), first.get());
    EXPECT_TRUE(first) << "the old instance is left alone";
    EXPECT_EQ(ClonesOf("Spark").size(), 2u);
}

TEST(HitEventLogger, LogsThePointTheObjectAndTheColliderOfEachHit) {
    Panel panel(5.0f);
    Laser laser;
    // 0.05 s is 3 frames, so the cast falls within the 4 frames stepped below.
    laser.spawner->delay = 0.05f;  // after the logger's start
    auto bolt = GameObject::Create("Bolt");
    bolt->transform()->SetParent(laser.root->transform());
    bolt->SetActive(false);
    auto projectile = bolt->AddComponent<PhysicsProjectile>();
    laser.root->AddComponent<HitEventLogger>();
    laser.Fire();
    // Cleared after Fire and before the cast, so the lines compared below come from the stepped
    // frames alone.
    Debug::ClearCaptured();
    Player::Step(4);
    ASSERT_EQ(laser.hits.size(), 1u);
    // The size here counts the event's subscribers: the logger has added itself to the projectile
    // although that object was never active.
    EXPECT_EQ(projectile->HitDetected.size(), 1u) << "an inactive projectile below is heard too";

    std::vector<std::string> lines;
    for (const LogEntry& e : Debug::Captured())
        if (e.type == LogType::Log) lines.push_back(e.message);
    // The panel at depth 5 is hit at 4.50. The second line names the object with the body, the
    // third the object with the collider.
    EXPECT_EQ(lines, (std::vector<std::string>{"(0.00, 0.00, 4.50)", "Cart", "Panel"}));
}

}  // namespace raycast_impact_spawner_test
}  // namespace orvane
