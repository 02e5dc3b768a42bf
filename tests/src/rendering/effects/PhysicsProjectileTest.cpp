/*
 * Checks a projectile from launch through flight to impact, and its replay after a disable. Firing
 * means activating the effect's root: the collider appears at once, while the body comes with the
 * first physics step, one frame after the start. Flight tests step frames until a hit is recorded;
 * contact tests build a collision by hand and pass it straight to the handler, which gives exact
 * points and normals. Found impacts are identified by their name in the scene, so loops destroy
 * them before the next case. The last test covers the simpler constant push.
 */
#include "src/rendering/effects/EffectTestHelpers.h"
#include "rendering/effects/EffectSettings.h"
#include "rendering/effects/ForwardForce.h"
#include "rendering/effects/PhysicsProjectile.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace physics_projectile_test {

using namespace engine;

using effect_test_helpers::ClonesOf;
using effect_test_helpers::ExpectNear;

// An effect root with its settings (no gravity, no drag) and a projectile child facing +z. One fixed
// step per frame; the effect is inactive until fired.
struct Shot {
    Ref<GameObject> root;
    Ref<GameObject> bolt;
    Ref<EffectSettings> settings;
    Ref<PhysicsProjectile> projectile;
    std::vector<HitEventArgs> hits;

    // Frame and fixed step are equal, so counting frames counts physics steps. The projectile is
    // added only after its object hangs under the inactive root, so it is not enabled before Fire
    // and a test can still set its fields.
    explicit Shot(bool withSettings = true) {
        Time::set_fixedDeltaTime(1.0f / 60.0f);
        Player::SetFrameStep(1.0f / 60.0f);
        root = GameObject::Create("Fireball");
        root->SetActive(false);
        if (withSettings) {
            settings = root->AddComponent<EffectSettings>();
            settings->useGravity = false;
            settings->drag = 0.0f;
        }
        bolt = GameObject::Create("Bolt");
        bolt->transform()->SetParent(root->transform(), false);
        projectile = bolt->AddComponent<PhysicsProjectile>();
        // The handler holds a pointer to this Shot and writes into its list, so a Shot must not be
        // copied or moved once it is built.
        projectile->HitDetected += [this](Object* sender, const HitEventArgs& args) {
            EXPECT_EQ(sender, projectile.get());
            hits.push_back(args);
        };
    }
    void Fire() { root->SetActive(true); }
    // Ends at the first recorded hit or after maxFrames, whichever comes first, so callers must
    // assert on `hits` afterwards. With hits left over from an earlier flight it returns without
    // stepping; clear the list first.
    void StepUntilHit(int maxFrames = 60) {
        for (int i = 0; i < maxFrames && hits.empty(); ++i) Player::Step();
    }
};

// A wall whose near face is at z = 2.5, under a parent object.
struct Wall {
    // The parent exists so that impacts which do not stay in the world have something to be
    // attached to.
    Ref<GameObject> tower = GameObject::Create("Tower");
    Ref<GameObject> go = GameObject::Create("Wall");
    Ref<BoxCollider> box;
    Wall() {
        go->transform()->SetParent(tower->transform());
        go->transform()->set_position({0, 0, 3});
        box = go->AddComponent<BoxCollider>();
        // One unit deep around z = 3, which puts the near face at 3 - 0.5 = 2.5.
        box->set_size({4, 4, 1});
    }
};

// An impact effect whose mesh is green.
struct ImpactPrefab {
    // The struct owns the asset and ref() only points to it, so it has to outlive the projectile's
    // use of the prefab.
    std::shared_ptr<GameObject> asset = GameObject::CreateAsset("Impact");
    Ref<Material> material = Object::New<Material>();
    ImpactPrefab() {
        material->SetColor("_Color", Color(0, 1, 0, 1));
        asset->AddComponent<MeshRenderer>()->set_sharedMaterial(material.get());
    }
    Ref<GameObject> ref() const { return Ref<GameObject>(asset.get()); }
};

// Builds a collision with one contact per point and normal pair, all on the same collider. This
// allows several contacts or unusual normals without having to arrange them in the simulation.
Collision HitOn(Collider* other, const std::vector<std::pair<Vector3, Vector3>>& pointsAndNormals) {
    Collision c;
    c.collider_ = Ref<Collider>(other);
    for (const auto& [point, normal] : pointsAndNormals) {
        ContactPoint cp;
        cp.point = point;
        cp.normal = normal;
        cp.otherCollider_ = Ref<Collider>(other);
        c.contacts_.push_back(cp);
    }
    return c;
}

TEST(PhysicsProjectile, LaunchesOnTheFirstStepWithTheSettingsOfItsEffect) {
    Shot shot;
    shot.settings->mass = 2.0f;
    shot.settings->speed = 20.0f;
    shot.projectile->colliderRadius = 0.2f;
    shot.projectile->freezeRotation = true;
    shot.Fire();
    // The collider exists right after activation, but the body does not; it is made at the launch.
    ASSERT_TRUE(shot.projectile->sphereCollider);
    EXPECT_EQ(shot.projectile->sphereCollider->radius(), 0.2f);
    EXPECT_FALSE(shot.projectile->body);
    EXPECT_EQ(shot.projectile->speedOffset, 0.0f);

    Player::Step();  // starts; physics steps reach it from the next frame
    EXPECT_FALSE(shot.projectile->launched);
    Player::Step();
    auto body = shot.projectile->body;
    ASSERT_TRUE(body);
    EXPECT_EQ(body->mass(), 2.0f);
    EXPECT_EQ(body->drag(), 0.0f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(static_cast<int>(body->constraints()), 112);
    EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation::Interpolate);
    // An impulse of 20 on a mass of 2, without randomness: exactly 10.
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 10));
    EXPECT_TRUE(shot.projectile->launched);
}

TEST(PhysicsProjectile, TheSpeedOffsetStaysWithinItsRandomness) {
    bool varied = false;
    float first = 0.0f;
    for (int seed = 1; seed <= 20; ++seed) {
        // Seeded before Fire, because the offset is drawn on activation. Fixed seeds make the run
        // repeatable, and twenty of them show both that the range holds and that the value varies.
        Random::InitState(seed);
        Shot shot;
        shot.projectile->speedRandomness = 0.5f;
        shot.Fire();
        const float offset = shot.projectile->speedOffset;
        EXPECT_GE(offset, -0.5f);
        EXPECT_LE(offset, 0.5f);
        if (seed == 1) first = offset;
        else varied = varied || offset != first;
        Object::DestroyImmediate(shot.root.get());
    }
    EXPECT_TRUE(varied);
}

TEST(PhysicsProjectile, TheFirstHitReportsSpawnsAnImpactStopsTheTrailAndDropsThePhysics) {
    Wall wall;
    ImpactPrefab impact;
    Shot shot;
    shot.projectile->impactPrefab = impact.ref();
    shot.projectile->impactLifetime = 0.5f;
    auto trail = GameObject::Create("Trail");
    trail->transform()->SetParent(shot.bolt->transform());
    auto sparks = trail->AddComponent<ParticleSystem>();
    auto glow = GameObject::Create("Glow");
    glow->transform()->SetParent(shot.bolt->transform());
    glow->SetActive(false);
    // Three kinds of entry: one with a particle system, one without, which starts inactive, and an
    // empty reference that has to be skipped.
    shot.projectile->attachedEffects = {trail, glow, Ref<GameObject>()};

    shot.Fire();
    // Launching activates the attached effects, including one that was switched off.
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(sparks->isEmitting());
    shot.StepUntilHit();
    ASSERT_EQ(shot.hits.size(), 1u);
    EXPECT_NEAR(shot.hits[0].point.z, 2.5f, 0.06f);
    EXPECT_EQ(shot.hits[0].collider.get(), wall.box.get());
    EXPECT_EQ(shot.hits[0].gameObject.get(), wall.go.get());

    auto impacts = ClonesOf("Impact");
    ASSERT_EQ(impacts.size(), 1u);
    ExpectNear(impacts[0]->transform()->position(), shot.hits[0].point, 1e-5f);
    // The wall's normal points back towards the shooter, and the impact's forward axis follows it.
    ExpectNear(impacts[0]->transform()->forward(), Vector3(0, 0, -1), 1e-4f, "faces back along the normal");
    EXPECT_FALSE(impacts[0]->transform()->parent());
    // The hue was left alone, so the impact keeps the green of its prefab.
    EXPECT_NEAR(impacts[0]->GetComponent<MeshRenderer>()->material()->GetColor("_Color").g, 1.0f, 1e-6f);

    EXPECT_FALSE(sparks->isEmitting());
    // An effect with particles only stops emitting and stays active, so particles already in the
    // air can live on. The glow has none and is switched off.
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(shot.projectile->body);
    EXPECT_FALSE(shot.projectile->sphereCollider);
    EXPECT_FALSE(shot.bolt->GetComponent<Rigidbody>());
    EXPECT_TRUE(shot.projectile->collided);

    // Half a second is 30 frames. The checks at 29 and 31 leave a frame on either side, so
    // rounding in the timer cannot decide the result.
    Player::Step(29);
    EXPECT_EQ(ClonesOf("Impact").size(), 1u);
    Player::Step(2);
    EXPECT_TRUE(ClonesOf("Impact").empty()) << "gone after its lifetime";
    EXPECT_EQ(shot.hits.size(), 1u);
}

TEST(PhysicsProjectile, ImpactsTakeTheHueOnlyAboveMinusPoint9) {
    struct Case {
        float hue;
        Color expected;
    };
    // The bound itself, -0.9, still means no recolouring. Just above it, -0.89 is applied although
    // it is negative and turns the green into red, the colour of hue 0.
    const Case cases[] = {{-1.0f, Color(0, 1, 0, 1)}, {-0.9f, Color(0, 1, 0, 1)}, {-0.89f, Color(1, 0, 0, 1)}};
    for (const Case& c : cases) {
        Wall wall;
        ImpactPrefab impact;
        Shot shot;
        shot.projectile->impactPrefab = impact.ref();
        shot.projectile->hue = c.hue;
        shot.Fire();
        // Called right after Fire with no frame stepped, so the projectile has no body yet; the
        // handler must cope with that.
        shot.projectile->HandleCollision(HitOn(wall.box.get(), {{{0, 0, 2.5f}, {0, 0, -1}}}));
        auto impacts = ClonesOf("Impact");
        ASSERT_EQ(impacts.size(), 1u);
        EXPECT_EQ(impacts[0]->GetComponent<MeshRenderer>()->material()->GetColor("_Color"), c.expected) << c.hue;
        for (const auto& i : impacts) Object::DestroyImmediate(i.get());
        Object::DestroyImmediate(shot.root.get());
        Object::DestroyImmediate(wall.tower.get());
    }
}

TEST(PhysicsProjectile, ASecondHitCountsOnlyWhenTheSettingsAskForTheCollider) {
    for (const bool useCollider : {false, true}) {
        Wall wall;
        Shot shot;
        // With this off, the first collision uses up the projectile and the later one is ignored;
        // with it on, both are reported.
        shot.settings->useCollider = useCollider;
        shot.Fire();
        shot.projectile->HandleCollision(HitOn(wall.box.get(), {{{0, 0, 2.5f}, {0, 0, -1}}}));
        shot.projectile->HandleCollision(HitOn(wall.box.get(), {{{0, 1, 2.5f}, {0, 0, -1}}}));
        EXPECT_EQ(shot.hits.size(), useCollider ? 2u : 1u) << useCollider;
        Object::DestroyImmediate(shot.root.get());
        Object::DestroyImmediate(wall.tower.get());
    }
}

TEST(PhysicsProjectile, EachContactRaisesTheEventAndSpawnsItsImpactWithOrWithoutAPrefab) {
    // The prefab only decides whether impacts appear. The event is raised for both contacts in
    // either case.
    for (const bool withPrefab : {true, false}) {
        Wall wall;
        ImpactPrefab impact;
        Shot shot;
        if (withPrefab) shot.projectile->impactPrefab = impact.ref();
        shot.Fire();
        shot.projectile->HandleCollision(
            HitOn(wall.box.get(), {{{-1, 0, 2.5f}, {0, 0, -1}}, {{1, 0, 2.5f}, {0, 1, 0}}}));
        ASSERT_EQ(shot.hits.size(), 2u);
        EXPECT_EQ(shot.hits[0].point, Vector3(-1, 0, 2.5f));
        EXPECT_EQ(shot.hits[1].point, Vector3(1, 0, 2.5f));
        auto impacts = ClonesOf("Impact");
        ASSERT_EQ(impacts.size(), withPrefab ? 2u : 0u);
        if (withPrefab) {
            ExpectNear(impacts[0]->transform()->position(), Vector3(-1, 0, 2.5f), 1e-6f);
            ExpectNear(impacts[1]->transform()->position(), Vector3(1, 0, 2.5f), 1e-6f);
            ExpectNear(impacts[1]->transform()->forward(), Vector3(0, 1, 0), 1e-5f, "its own normal");
        }
        for (const auto& i : impacts) Object::DestroyImmediate(i.get());
        Object::DestroyImmediate(shot.root.get());
        Object::DestroyImmediate(wall.tower.get());
    }
}

TEST(PhysicsProjectile, ImpactsCanFollowTheHitObjectsParentAndTheProjectilesRotation) {
    Wall wall;
    ImpactPrefab impact;
    Shot shot;
    // Turned by 30 degrees so that the projectile's rotation differs from no rotation as well as
    // from one facing along the normal.
    shot.root->transform()->set_rotation(Quaternion::Euler(0, 30, 0));
    shot.projectile->impactPrefab = impact.ref();
    shot.projectile->impactInWorld = false;
    shot.projectile->orientImpactToNormal = false;
    shot.Fire();
    shot.projectile->HandleCollision(HitOn(wall.box.get(), {{{0, 0, 2.5f}, {0, 0, -1}}}));
    auto impacts = ClonesOf("Impact");
    ASSERT_EQ(impacts.size(), 1u);
    // The impact goes under the parent of the object that was hit, not under that object, and
    // still sits at the contact's world position.
    EXPECT_EQ(impacts[0]->transform()->parent().get(), wall.tower->transformPtr());
    EXPECT_NEAR(Quaternion::Angle(impacts[0]->transform()->rotation(), shot.bolt->transform()->rotation()), 0.0f,
                0.01f);
    ExpectNear(impacts[0]->transform()->position(), Vector3(0, 0, 2.5f), 1e-5f);
}

TEST(PhysicsProjectile, TheRangeIsTheLocalDistanceAndZeroOrLessNeverStops) {
    for (const float range : {1.0f, 0.0f, -1.0f}) {
        Shot shot;
        // Measured from the world's origin, 50 units would exceed the range of 1 at once and the
        // projectile would stop near z = 0.
        shot.root->transform()->set_position({50, 0, 0});  // far from the world's origin
        shot.settings->maxDistance = range;
        shot.Fire();
        // The first frame only starts the projectile, which leaves 20 moving steps.
        Player::Step(21);  // 20 physics steps
        const float z = shot.bolt->transform()->localPosition().z;
        if (range > 0) {
            EXPECT_FALSE(shot.projectile->body);
            EXPECT_FALSE(shot.projectile->sphereCollider);
            // Each step covers 10/60, about 0.17, and the stop comes once the range is passed, so
            // the projectile ends a little beyond 1. Body and collider are gone by then.
            EXPECT_GT(z, 1.0f);
            EXPECT_LT(z, 1.5f);
            Player::Step(5);
            EXPECT_EQ(shot.bolt->transform()->localPosition().z, z) << "stays where it stopped";
        } else {
            EXPECT_TRUE(shot.projectile->body) << range;
            // Without a limit it covers 20 steps of 10/60, about 3.33.
            EXPECT_NEAR(z, 20.0f / 6.0f, 0.01f) << range;
        }
        Object::DestroyImmediate(shot.root.get());
    }
}

TEST(PhysicsProjectile, ForcesOfAtMostOneThousandthAddNothing) {
    struct Case {
        Vector3 constant;
        float forward;
        bool moves;
    };
    // Each force is tested alone at the bound and just above it, so the two thresholds are shown
    // to work separately.
    const Case cases[] = {
        {{0, 0, 0.001f}, 0.0f, false},
        {{0, 0, 0.0011f}, 0.0f, true},
        {{0, 0, 0}, 0.001f, false},
        {{0, 0, 0}, 0.0011f, true},
    };
    for (const Case& c : cases) {
        Shot shot;
        // No launch speed, so whatever velocity there is comes from the forces.
        shot.settings->speed = 0.0f;
        shot.projectile->constantForce = c.constant;
        shot.projectile->forwardForce = c.forward;
        shot.Fire();
        Player::Step(10);
        ASSERT_TRUE(shot.projectile->body);
        if (c.moves) EXPECT_GT(shot.projectile->body->velocity().z, 0.0f) << c.constant.z << " " << c.forward;
        else EXPECT_EQ(shot.projectile->body->velocity(), Vector3(0, 0, 0)) << c.constant.z << " " << c.forward;
        Object::DestroyImmediate(shot.root.get());
    }
}

TEST(PhysicsProjectile, AStuckProjectileRidesItsAnchorAndAReplayResetsItAndMakesANewAnchor) {
    Wall wall;
    Shot shot;
    shot.projectile->stickToTarget = true;
    shot.Fire();
    shot.StepUntilHit();
    ASSERT_EQ(shot.hits.size(), 1u);
    // A copy of the reference, kept to find out later whether this very anchor was destroyed after
    // the projectile has moved on to another.
    const Ref<GameObject> anchor = shot.projectile->anchor;
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->hideFlags(), HideFlags::HideAndDontSave);
    EXPECT_EQ(anchor->transform()->parent().get(), wall.go->transformPtr());
    ExpectNear(anchor->transform()->position(), shot.hits[0].point, 1e-5f);

    // The wall moves from (0, 0, 3) by (1, 0.5, 0). The anchor is its child, so it shifts by the
    // same amount and the projectile follows. The 4 by 4 face still covers the line of flight for
    // the second shot.
    wall.go->transform()->set_position({1, 0.5f, 3});
    Player::Step();
    ExpectNear(shot.bolt->transform()->position(), shot.hits[0].point + Vector3(1, 0.5f, 0), 1e-4f);

    // Disabling puts the projectile back at its local origin and clears the hit state at once. The
    // physics components are looked for only a frame later.
    shot.root->SetActive(false);
    EXPECT_EQ(shot.bolt->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(shot.projectile->collided);
    Player::Step();
    EXPECT_FALSE(shot.bolt->GetComponent<Rigidbody>());
    EXPECT_FALSE(shot.bolt->GetComponent<SphereCollider>());

    shot.Fire();
    Player::Step(3);
    // Two steps of 10/60 already pass 0.3. A projectile still tied to the old anchor would also
    // show that anchor's sideways shift in x.
    EXPECT_GT(shot.bolt->transform()->localPosition().z, 0.3f) << "flies again instead of riding the old anchor";
    EXPECT_EQ(shot.bolt->transform()->localPosition().x, 0.0f);
    // StepUntilHit would return at once if the first flight's hit were still in the list.
    shot.hits.clear();
    shot.StepUntilHit();
    ASSERT_EQ(shot.hits.size(), 1u);
    // The reference turns false once its object is destroyed, so this tells a new anchor from a
    // reused one.
    EXPECT_FALSE(anchor) << "the old anchor is gone";
    ASSERT_TRUE(shot.projectile->anchor);
    ExpectNear(shot.projectile->anchor->transform()->position(), shot.hits[0].point, 1e-5f);
}

TEST(PhysicsProjectile, WithoutEffectSettingsItLogsOnceAndNeverLaunches) {
    // Emptied first, so that the error count below covers only this test.
    Debug::ClearCaptured();
    Shot shot(false);
    shot.Fire();
    Player::Step(3);
    // The second activation must stay silent: the count of one covers both, and neither may leave
    // a body or a collider behind.
    shot.root->SetActive(false);
    shot.Fire();
    Player::Step(3);
    EXPECT_FALSE(shot.bolt->GetComponent<Rigidbody>());
    EXPECT_FALSE(shot.bolt->GetComponent<SphereCollider>());
    EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "no EffectSettings"));
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST(ForwardForce, PushesAlongItsForwardAxisAndAReplayStartsFromRest) {
    Time::set_fixedDeltaTime(1.0f / 60.0f);
    Player::SetFrameStep(1.0f / 60.0f);
    auto go = GameObject::Create("Rocket");
    // Turned 90 degrees about y, the forward axis points along +x, so a push along the world's z
    // axis would be noticed.
    go->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    auto body = go->AddComponent<Rigidbody>();
    body->set_useGravity(false);
    auto push = go->AddComponent<ForwardForce>();
    push->force = 2.0f;
    Player::Step(31);  // started in the first frame, pushing from the second
    // Thirty pushing steps of 2 * 1/60 add up to a speed of 1.
    ExpectNear(body->velocity(), Vector3(1, 0, 0), 1e-4f);
    go->SetActive(false);
    go->SetActive(true);
    // Read without stepping a frame, so the velocity has to be cleared by the disable or the
    // enable itself.
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
}

}  // namespace physics_projectile_test
}  // namespace orvane
