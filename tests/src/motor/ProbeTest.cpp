#include <gtest/gtest.h>

#include "MotorFixture.h"

#include <cmath>

using namespace motortest;

namespace {

// A capsule with a probe and nothing else, its feet at position.
template <class P = FootingProbe>
struct ProbeRig {
    Ref<GameObject> go = GameObject::Create("Prober");
    Ref<CapsuleCollider> capsule;
    Ref<P> probe;
    explicit ProbeRig(const Vector3& position) {
        go->transform()->set_position(position);
        capsule = AddCharacterCapsule(*go);
        probe = go->AddComponent<P>();
    }
    const GroundHit& Probe(bool useSphere = true) {
        Physics::SyncTransforms();
        probe->ResetContact(Vector3::up());
        probe->Probe(useSphere);
        return probe->Current();
    }
};

// Feet of a capsule whose lower sphere rests (with a gap) on a plane through the origin tilted by
// degrees about z: the plane rises towards +x.
Vector3 FeetOnSlope(float degrees, float gap) {
    const float a = degrees * Mathf::Deg2Rad;
    const Vector3 normal(-std::sin(a), std::cos(a), 0);
    return normal * (0.5f + gap) - Vector3(0, 0.5f, 0);
}

Ref<BoxCollider> MakeSlope(float degrees) {
    const Quaternion tilt = Quaternion::Euler(0, 0, degrees);
    return MakeBox("Slope", tilt * Vector3(0, -0.5f, 0), Vector3(20, 1, 20), tilt);
}

}  // namespace

TEST(FootingProbe, StandsOnFlatGroundAtAngleZeroWithEitherCast) {
    MakeFloor();
    ProbeRig rig(Vector3(0, 0, 0));
    for (bool sphere : {true, false}) {
        const GroundHit& hit = rig.Probe(sphere);
        EXPECT_TRUE(rig.probe->IsGrounded()) << sphere;
        EXPECT_TRUE(hit.HasGround());
        EXPECT_NEAR(hit.Distance(), 0.0f, 1e-3f) << "the backstep catches the touching floor";
        EXPECT_NEAR(hit.Point().y, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(rig.probe->GroundAngle(), 0.0f);
        EXPECT_FALSE(rig.probe->IsOnSlope());
        EXPECT_FALSE(hit.IsStep());
        EXPECT_FALSE(hit.IsLedge());
    }
    // Nothing below within the probe distance: no ground, the reset contact stays.
    rig.go->transform()->set_position(Vector3(0, 2, 0));
    EXPECT_FALSE(rig.Probe().HasGround());
    EXPECT_FLOAT_EQ(rig.probe->GroundAngle(), 0.0f);
}

TEST(FootingProbe, JudgesSlopesAgainstTheSlopeLimit) {
    struct Case {
        float slope;
        float maxSlope;
        bool edges;
        bool walkable;
    };
    for (const Case c : {Case{0, 0, true, false},  // strictly below the limit: flat ground with limit 0 is too steep
                         Case{30, 60, true, true}, Case{59, 60, true, true}, Case{61, 60, true, false},
                         Case{70, 60, true, false},
                         // Without edge evaluation the first cast judges up against up.
                         Case{70, 60, false, true}}) {
        auto slope = MakeSlope(c.slope);
        ProbeRig rig(FeetOnSlope(c.slope, 0.02f));
        rig.probe->SetMaxSlopeAngle(c.maxSlope);
        rig.probe->SetEvaluateEdges(c.edges);
        const GroundHit& hit = rig.Probe();
        EXPECT_TRUE(hit.HasGround()) << c.slope;
        EXPECT_EQ(hit.IsWalkable(), c.walkable) << c.slope << " limit " << c.maxSlope << " edges " << c.edges;
        if (c.edges && c.walkable) {
            EXPECT_NEAR(rig.probe->GroundAngle(), c.slope, 0.5f);
            EXPECT_EQ(rig.probe->IsOnSlope(), c.slope > 0);
        }
        Object::DestroyImmediate(slope->gameObject().get());
        Object::DestroyImmediate(rig.go.get());
    }
}

TEST(FootingProbe, ASurfaceOf89DegreesFallsBackToTheSlopeCorrectedRay) {
    // The lower sphere brushes a wall leaning 89.5 degrees before it reaches a 20 degree slope below.
    auto floor = MakeSlope(20);
    const Quaternion lean = Quaternion::Euler(0, 0, 89.5f);
    const Vector3 wallNormal = lean * Vector3::up();
    const Vector3 feet(0, 0.4f, 0);  // 0.4 above the slope, which passes through the origin
    const Vector3 sphere = feet + Vector3(0, 0.5f, 0);
    // The wall's face lies 0.502 from the sphere's centre, on its +x side.
    const Vector3 face = sphere - wallNormal * 0.502f;
    auto wall = MakeBox("Wall", face - wallNormal * 0.5f, Vector3(20, 1, 20), lean);
    ProbeRig rig(feet);
    const GroundHit& hit = rig.Probe();
    ASSERT_TRUE(hit.HasGround());
    EXPECT_EQ(hit.groundCollider().get(), floor.get()) << "the wall is no ground";
    // The second ray starts where a sphere resting on the feet would touch the slope: up the slope
    // by r sin 20 and up by r (1 - cos 20).
    const float g = 20 * Mathf::Deg2Rad;
    EXPECT_NEAR(hit.Point().x, 0.5f * std::sin(g), 2e-3f);
    EXPECT_NEAR(hit.Point().y, hit.Point().x * std::tan(g), 2e-3f);
    EXPECT_NEAR(Vector3::Angle(hit.Normal(), Vector3::up()), 20.0f, 0.5f);
    EXPECT_TRUE(hit.IsWalkable());
}

TEST(FootingProbe, FindsAStepOnlyBetweenItsLowerAndUpperHeight) {
    struct Case {
        float height;
        float maxStep;
        bool step;
    };
    for (const Case c : {Case{0.04f, 0.5f, false}, Case{0.06f, 0.5f, true}, Case{0.3f, 0.5f, true},
                         Case{0.35f, 0.3f, false}}) {
        auto floor = MakeFloor();
        // A step up to the height for x < 0; the lower sphere rests on its edge from 0.1 past it.
        auto step = MakeBlock("Step", Vector3(-10, 0, -5), Vector3(0, c.height, 5));
        const float rise = std::sqrt(0.25f - 0.01f);
        ProbeRig rig(Vector3(0.1f, c.height + rise + 0.02f - 0.5f, 0));
        rig.probe->SetMaxStepHeight(c.maxStep);
        const GroundHit& hit = rig.Probe();
        ASSERT_TRUE(hit.HasGround()) << c.height;
        EXPECT_NEAR(hit.Point().y, c.height, 2e-3f) << "the contact is the step's edge";
        EXPECT_EQ(hit.IsStep(), c.step) << c.height;
        if (c.step) {
            EXPECT_NEAR(hit.StepHeight(), c.height, 2e-3f);
        }
        EXPECT_TRUE(hit.IsWalkable());
        EXPECT_NEAR(Vector3::Angle(hit.SurfaceNormal(), Vector3::up()), 0.0f, 0.5f) << "judged on the upper level";

        // With edges off the same contact is neither step nor edge and keeps the reset normal.
        rig.probe->SetEvaluateEdges(false);
        const GroundHit& plain = rig.Probe();
        EXPECT_FALSE(plain.IsStep());
        EXPECT_TRUE(plain.SurfaceNormal() == Vector3::up());
        for (auto& o : {floor->gameObject(), step->gameObject(), rig.go}) Object::DestroyImmediate(o.get());
    }
}

TEST(FootingProbe, ALedgeIsNoGroundUnlessTheLedgeSphereFindsTheTop) {
    // A platform for x < 0 over a deep drop; the lower sphere rests on its edge, centre 0.2 past it.
    MakeBlock("Platform", Vector3(-10, -1, -5), Vector3(0, 0, 5));
    const float rise = std::sqrt(0.25f - 0.04f);
    ProbeRig rig(Vector3(0.2f, rise + 0.01f - 0.5f, 0));
    const GroundHit& ledge = rig.Probe();
    ASSERT_TRUE(ledge.HasGround());
    EXPECT_TRUE(ledge.IsLedge());
    EXPECT_FALSE(ledge.IsSupported());
    EXPECT_FALSE(ledge.IsWalkable());
    EXPECT_FALSE(rig.probe->IsGrounded());
    EXPECT_NEAR(ledge.EdgeDistance(), 0.2f, 2e-3f);

    // A ledge sphere of radius 0.3 under the centre still reaches the top: supported on the edge.
    rig.probe->SetLedgeRadius(0.3f);
    const GroundHit& supported = rig.Probe();
    EXPECT_FALSE(supported.IsLedge());
    EXPECT_TRUE(supported.IsSupported());
    EXPECT_TRUE(supported.IsWalkable());
}

TEST(FootingProbe, SettersKeepTheirLimits) {
    ProbeRig rig(Vector3::zero());
    FootingProbe& p = *rig.probe;
    struct Case {
        void (*set)(FootingProbe&, float);
        float (*get)(const FootingProbe&);
        float value;
        float stored;
    };
    auto slope = [](FootingProbe& q, float v) { q.SetMaxSlopeAngle(v); };
    auto slopeGet = [](const FootingProbe& q) { return q.MaxSlopeAngle(); };
    auto step = [](FootingProbe& q, float v) { q.SetMaxStepHeight(v); };
    auto stepGet = [](const FootingProbe& q) { return q.MaxStepHeight(); };
    auto ledge = [](FootingProbe& q, float v) { q.SetLedgeRadius(v); };
    auto ledgeGet = [](const FootingProbe& q) { return q.LedgeRadius(); };
    auto dist = [](FootingProbe& q, float v) { q.SetProbeDistance(v); };
    auto distGet = [](const FootingProbe& q) { return q.ProbeDistance(); };
    for (const Case c : {Case{slope, slopeGet, 120, 89}, Case{slope, slopeGet, -5, 0}, Case{slope, slopeGet, 45, 45},
                         Case{step, stepGet, 0.05f, 0.1f}, Case{step, stepGet, 2, 0.5f}, Case{step, stepGet, 0.3f, 0.3f},
                         Case{ledge, ledgeGet, -1, 0}, Case{ledge, ledgeGet, 3, 0.5f}, Case{dist, distGet, 0, 0.01f},
                         Case{dist, distGet, NAN, 0.01f}, Case{dist, distGet, 0.7f, 0.7f}}) {
        c.set(p, c.value);
        EXPECT_FLOAT_EQ(c.get(p), c.stored) << c.value;
    }
    EXPECT_FLOAT_EQ(p.SetProbeDistance(-3), 0.01f) << "the setter answers what it stored";
}

TEST(FootingProbe, ProbesOnTheProbeLayerAndPutsTheObjectBack) {
    Physics::IgnoreLayerCollision(0, 5);
    MakeFloor();
    ProbeRig<CountingProbe> rig(Vector3::zero());
    EXPECT_EQ(rig.probe->ProbeLayer(), LayerMask::NameToLayer(FootingProbeBase::kProbeLayerName));
    EXPECT_EQ(rig.probe->CollisionMask() & (1 << 5), 0) << "the mask follows the layer collision matrix";
    EXPECT_NE(rig.probe->CollisionMask() & 1, 0);
    for (int layer : {0, 7, rig.probe->ProbeLayer()}) {
        rig.go->set_layer(layer);
        rig.Probe();
        EXPECT_EQ(rig.probe->layerDuringProbe, rig.probe->ProbeLayer());
        EXPECT_EQ(rig.go->layer(), layer);
        EXPECT_TRUE(rig.probe->IsGrounded());
    }
}

TEST(FootingProbe, OverlapQueryLeavesOutItsOwnCapsule) {
    ProbeRig rig(Vector3::zero());
    auto crate = MakeBox("Crate", Vector3(0.6f, 1, 0), Vector3(0.5f, 0.5f, 0.5f));
    MakeBox("Far", Vector3(10, 1, 0), Vector3::one());
    Physics::SyncTransforms();
    int32_t count = -1;
    const auto found = rig.probe->OverlapCapsuleAt(Vector3::zero(), Quaternion::identity(), count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(found[0].get(), crate.get());
    rig.probe->OverlapCapsuleAt(Vector3(-5, 0, 0), Quaternion::identity(), count);
    EXPECT_EQ(count, 0);
}
