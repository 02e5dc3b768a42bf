/*
 * Checks the mesh a trail builds from its points: strips and tubes, joins, sections, smoothing,
 * texture coordinates, colours and the draws that follow. Points are put in by hand, then the mesh
 * is built either by calling the trail's pre-cull handler for one camera or by stepping the
 * player, which also records draws. A trail keeps one mesh that is rebuilt per camera, so what a
 * test reads is the result of the latest build. Points are processed newest first: vertex 0
 * belongs to the point added last, and the index checks depend on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/ScriptableObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "render/RenderPipelineManager.h"
#include "render/UniversalRenderPipelineAsset.h"
#include "rendering/trail/MeshTrail.h"
#include "rendering/trail/TrailShape.h"

namespace trail_mesh_test {

using engine::Camera;
using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;
using engine::Vector4;
using orvane::MeshTrail;
using orvane::TrailPoint;
using orvane::TrailShape;

// A trail that records nothing by itself, seen by a camera high above the ground plane.
struct Scene {
    Ref<GameObject> object = GameObject::Create("Trail");
    // Members are initialised in declaration order, so each object has to be declared before the
    // component that is added to it.
    Ref<MeshTrail> trail = object->AddComponent<MeshTrail>();
    Ref<GameObject> cameraObject = GameObject::Create("Eye");
    Camera* camera = cameraObject->AddComponent<Camera>().get();

    Scene() {
        trail->emit = false;
        trail->width = 0.5f;
        // From this height the view of points near the origin is almost straight down, so a
        // camera-facing strip along x spreads along z to within the tolerances used below.
        cameraObject->transform()->set_position({0.5f, 1000, 0.5f});
    }
    // The path length is stored as 0, so a test that needs it sets distance afterwards. A negative
    // life makes a point that is already dead.
    void Add(const Vector3& at, bool frozen = false, float life = 1.0f) {
        TrailPoint p(at, {}, {1, 0, 0}, {0, 1, 0}, engine::Color(1, 1, 1, 1), 1.0f, 0.0f, life);
        p.frozen = frozen;
        trail->Points().Add(p);
    }
    // Builds for this one camera without stepping the player, so the points keep the lives they
    // were given.
    void Build() { trail->OnCameraPreCull(camera); }
    std::vector<Vector3> Vertices() const { return trail->Mesh()->vertices(); }
    std::vector<int32_t> Triangles() const { return trail->Mesh()->GetTriangles(0); }
    std::vector<Vector4> Uvs() const {
        std::vector<Vector4> uvs;
        trail->Mesh()->GetUVs(0, uvs);
        return uvs;
    }
    // Assigning a shape is what turns the strip into a tube. The shape is returned so that a test
    // can change its profile later and build again.
    Ref<TrailShape> Tube(int segments) {
        auto shape = engine::ScriptableObject::CreateInstance<TrailShape>();
        shape->MakeCircle(segments);
        trail->shape = shape;
        return shape;
    }
};

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(TrailStrip, TwoPointsGiveTwoEdgeVerticesEachAndTwoTriangles) {
    Scene s;
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    s.Build();
    const auto v = s.Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(s.Triangles().size(), 6u);
    // Processed from the newest point; each edge lies a width from its point, across the trail.
    EXPECT_NEAR(Vector3::Distance(v[0], {1, 0, 0}), 0.5f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(v[0], v[1]), 1.0f, 1e-4f);
    EXPECT_NEAR(std::abs(v[0].z - v[1].z), 1.0f, 1e-3f);
    const auto uv = s.Uvs();
    ASSERT_EQ(uv.size(), 4u);
    // The first coordinate runs along the trail, the second across it, and the fourth is 1 unless
    // projectiveUv is on.
    EXPECT_EQ(uv[0], Vector4(0, 0, 0, 1));
    EXPECT_EQ(uv[1], Vector4(0, 1, 0, 1));
    EXPECT_EQ(uv[3], Vector4(1, 1, 0, 1)) << "stretched over the section";

    s.trail->projectiveUv = true;  // premultiplied by the width, kept as the fourth coordinate
    s.Build();
    // The vertex had (1, 1, 0, 1); times the width of 0.5 that is (0.5, 0.5, 0, 0.5).
    EXPECT_EQ(s.Uvs()[3], Vector4(0.5f, 0.5f, 0, 0.5f));
}

TEST(TrailStrip, ArcJoinsCloseEachEndWithAFan) {
    Scene s;
    s.trail->arcJoins = true;
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    s.Build();
    const auto v = s.Vertices();
    // Each of the two points has 2 edge vertices and, being an end, a fan of 6 more. The triangles
    // are 2 for the strip and 6 for each fan. The 6 is the trail's initial joinSegments, which
    // this test leaves alone until the end.
    ASSERT_EQ(v.size(), 2u * (2 + 6));
    EXPECT_EQ(s.Triangles().size(), 3u * (2 + 6 + 6));
    EXPECT_EQ(v[2], v[0]) << "the first fan vertex sits on an edge vertex: its triangle is degenerate";
    // Vertices 2 to 7 are the head's fan, and they lie on a circle of the trail's width round the
    // head.
    for (int k = 2; k < 8; ++k) EXPECT_NEAR(Vector3::Distance(v[static_cast<size_t>(k)], {1, 0, 0}), 0.5f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(v[7], v[0]), 1.0f, 1e-3f) << "half a turn";

    s.trail->joinSegments = 0;  // mitred joins, no fans
    s.Build();
    EXPECT_EQ(s.Vertices().size(), 4u);
}

TEST(TrailStrip, TheMitreOfATurnIsAtMostOneOverPointFifteen) {
    struct Case {
        Vector3 third;
        float reach;  // the middle edge vertices' distance over the width
    };
    // A mitre reaches 1 / cos(half the turn) widths: 1 / cos 45° = 1.414 for the right angle and 1
    // for no turn. The hairpin turns by nearly 180°, where the formula runs towards infinity, so
    // the divisor is held at 0.15 and the reach at about 6.67.
    const Case cases[] = {
        {{1, 0, 1}, std::sqrt(2.0f)},  // a right angle
        {{0, 0, 0.001f}, 1.0f / 0.15f},  // a hairpin
        {{2, 0, 0}, 1.0f},               // straight on
    };
    for (const Case& c : cases) {
        Scene s;
        s.trail->arcJoins = true;
        // With no segments to build a fan from, the turn is mitred even though arcJoins is on.
        s.trail->joinSegments = 0;
        s.Add({0, 0, 0});
        s.Add({1, 0, 0});
        s.Add(c.third);
        s.Build();
        const auto v = s.Vertices();
        ASSERT_EQ(v.size(), 6u);
        // The middle point comes second from either end, so its edges are vertices 2 and 3.
        for (size_t k : {2u, 3u})
            EXPECT_NEAR(Vector3::Distance(v[k], {1, 0, 0}) / 0.5f, c.reach, 1e-2f) << "third point " << c.third.x;
        GameObject::DestroyImmediate(s.object.get());
    }
}

TEST(TrailTube, ACircleOfEightGivesNineVerticesPerPointAndSixteenTrianglesPerRingPair) {
    Scene s;
    auto shape = engine::ScriptableObject::CreateInstance<TrailShape>();
    ASSERT_TRUE(shape->points);
    EXPECT_EQ(shape->points->size(), 9u) << "a missing profile becomes a circle of 8";
    EXPECT_EQ(shape->SegmentCount(), 8);
    // The first and last vertices of a ring share a place but not a texture coordinate: one has 0
    // around the ring, the other 1. Merging them would squeeze the whole texture backwards into
    // the last segment.
    EXPECT_EQ(shape->points->front(), shape->points->back()) << "the ring closes on its own seam vertex";
    s.trail->shape = shape;
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    s.Add({2, 0, 0});
    s.Build();
    const auto v = s.Vertices();
    ASSERT_EQ(v.size(), 27u);
    // Each of the 2 ring pairs has 8 segments of 2 triangles, with 3 indices per triangle.
    EXPECT_EQ(s.Triangles().size(), 3u * 16 * 2);
    // The middle ring lies a width round its point (the end rings take a half-length tangent).
    for (size_t k = 9; k < 18; ++k) EXPECT_NEAR(Vector3::Distance(v[k], {1, 0, 0}), 0.5f, 1e-4f);
    const auto uv = s.Uvs();
    EXPECT_FLOAT_EQ(uv[8].x, 1.0f) << "around the ring in the first coordinate";
    // Vertex 9 is the first of the middle ring, halfway along the trail.
    EXPECT_FLOAT_EQ(uv[9].y, 0.5f) << "along the trail in the second";

    // The mesh still holds 27 vertices from the build above, so the empty profile has to clear it,
    // not just skip the build.
    shape->MakeCircle(0);
    EXPECT_TRUE(shape->points->empty());
    s.Build();
    EXPECT_TRUE(s.Vertices().empty());
}

TEST(TrailTube, EachSectionKeepsToItsOwnVertices) {
    Scene s;
    s.Tube(8);
    s.Add({0, 0, 0});
    // The frozen point closes the first section, which leaves points 0 and 1 in one and 2 and 3 in
    // the other, each with two rings of 9 vertices.
    s.Add({1, 0, 0}, true);
    s.Add({2, 0, 0});
    s.Add({3, 0, 0});
    s.Build();
    const auto tris = s.Triangles();
    ASSERT_EQ(s.Vertices().size(), 36u);
    ASSERT_EQ(tris.size(), 2u * 3 * 16);
    // Both sections have one ring pair and so the same number of indices, which is why half the
    // list is exactly one section. An index on the wrong side of 18 would stitch the two tubes
    // together.
    const auto half = tris.begin() + static_cast<long>(tris.size() / 2);
    EXPECT_LT(*std::max_element(tris.begin(), half), 18);
    EXPECT_GE(*std::min_element(half, tris.end()), 18);
    EXPECT_LT(*std::max_element(half, tris.end()), 36);
}

TEST(TrailTube, AProfileOfOnePointGivesFiniteCoordinates) {
    Scene s;
    auto shape = s.Tube(8);
    // One profile point leaves no segment to divide the ring by, so the coordinate around it must
    // come out as 0 and not as 0 / 0. Each ring is a single vertex, and no triangle can be made.
    shape->points = std::vector<engine::Vector2>{{1, 0}};
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    s.Build();
    const auto uv = s.Uvs();
    ASSERT_EQ(uv.size(), 2u);
    EXPECT_EQ(uv[0].x, 0.0f);
    EXPECT_TRUE(s.Triangles().empty());
}

TEST(TrailShape, SnapToStep) {
    struct Case {
        float value;
        int step, threshold, expected;
    };
    // The value snaps to the nearest multiple of the step when it is less than the threshold away:
    // 23.4 is near 20, while 25 is 5 from both neighbours and stays. It counts as a whole number
    // first, so 36.5 is 36, which is 4 from 40 and not under the threshold. A step of 0 switches
    // snapping off.
    const Case cases[] = {
        {23.4f, 10, 4, 20}, {27, 10, 4, 30}, {25, 10, 4, 25}, {23.4f, 0, 4, 23}, {-3, 10, 4, 0}, {36.5f, 10, 4, 36},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrailShape::SnapToStep(c.value, c.step, c.threshold), c.expected) << c.value << " by " << c.step;
}

TEST(TrailMesh, AMaskedOutCameraLeavesTheMeshOfThePreviousOne) {
    Scene s;
    s.object->set_layer(5);
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    s.Build();
    ASSERT_EQ(s.Vertices().size(), 4u);
    auto other = GameObject::Create("Blind")->AddComponent<Camera>();
    // Clears bit 5 alone, the layer of the trail's object.
    other->set_cullingMask(~(1 << 5));
    s.Add({2, 0, 0});
    s.trail->OnCameraPreCull(other.get());
    // A rebuild would have given 6 vertices, since there are three points by now.
    EXPECT_EQ(s.Vertices().size(), 4u);
    s.trail->materials = {engine::Object::New<engine::Material>()};  // draws from here on
    engine::Graphics::ClearRecords();
    Player::Step();
    EXPECT_EQ(engine::Graphics::RecordsOf(engine::RenderCommand::Kind::DrawMesh, "Blind").size(), 0u);
    EXPECT_EQ(engine::Graphics::RecordsOf(engine::RenderCommand::Kind::DrawMesh, "Eye").size(), 1u);
}

TEST(TrailMesh, OnePointClearsTheMeshAndDrawsNothing) {
    Scene s;
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    s.Build();
    ASSERT_EQ(s.Vertices().size(), 4u);
    // With a material in place, the lack of draws below can only come from the empty mesh.
    s.trail->materials = {engine::Object::New<engine::Material>()};
    // The mesh holds 4 vertices from the build above, so a trail that merely skipped building
    // would be caught.
    s.trail->Points().RemoveAt(1);
    engine::Graphics::ClearRecords();
    Player::Step();
    EXPECT_TRUE(s.Vertices().empty());
    EXPECT_TRUE(engine::Graphics::RecordsOf(engine::RenderCommand::Kind::DrawMesh).empty());
}

TEST(TrailMesh, AFrozenPointEndsASection) {
    Scene s;
    for (int k = 0; k < 10; ++k) s.Add({static_cast<float>(k), 0, 0}, k == 4);
    s.Build();
    EXPECT_EQ(s.Vertices().size(), 20u);
    // Two sections of 5 points have 4 segments each. The vertex count would be 20 without the
    // break too; only the triangles show it, as an unbroken trail would have 9 segments.
    EXPECT_EQ(s.Triangles().size(), 3u * 2 * (4 + 4)) << "no segment joins points 4 and 5";

    // A section that smooths down to one live sample adds nothing.
    s.trail->subdivisions = 2;
    s.trail->Points().Clear();
    // Frozen, so this point is a section of its own and the two after it form the one being
    // tested.
    s.Add({0, 0, 0}, true);
    s.Add({1, 0, 0}, false, -1);
    s.Add({2, 0, 0}, false, 1);
    s.Build();
    EXPECT_EQ(s.Vertices().size(), 0u);
}

TEST(TrailMesh, SplineSmoothingSamplesEachSegment) {
    Scene s;
    s.trail->subdivisions = 4;
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    s.Add({2, 0, 0});
    // The arguments are the first and last point, both included. Two segments of 4 steps plus the
    // closing point make 9 samples, and sample 4 is where the second segment begins.
    auto& samples = s.trail->BuildSmoothedSection(0, 2);
    ASSERT_EQ(samples.Count(), 9);
    EXPECT_EQ(samples[4].position, Vector3(1, 0, 0)) << "each segment starts on its point";
    EXPECT_EQ(samples[8].position, Vector3(2, 0, 0));
    s.Build();
    EXPECT_EQ(s.Vertices().size(), 18u);

    s.trail->subdivisions = 1;
    // One step per segment adds nothing between the points, so the 3 points come back as 3
    // samples.
    EXPECT_EQ(s.trail->BuildSmoothedSection(0, 2).Count(), 3);
    EXPECT_FLOAT_EQ(MeshTrail::ComputeLength(s.trail->Points()), 2.0f);
}

TEST(TrailMesh, OrientationTurnsTheStripAroundItsCentreLine) {
    struct Case {
        orvane::TrailOrientation orientation;
        Vector3 spread;  // the newest point's edge-to-edge direction
    };
    const float h = std::sqrt(0.5f);
    // The trail runs along x. Looking down, across is z. For the transported frame, x crossed with
    // the object's forward z lies along y. For the stored axes, (1, 0, 0) crossed with (0, h, h)
    // is (0, -h, h).
    const Case cases[] = {
        {orvane::TrailOrientation::FaceCamera, {0, 0, 1}},      // the camera looks down from above
        {orvane::TrailOrientation::TransportFrame, {0, 1, 0}},  // starts from the object's forward axis
        {orvane::TrailOrientation::EmitterAxes, {0, -h, h}},    // stored right crossed with stored forward
    };
    for (const Case& c : cases) {
        Scene s;
        s.trail->orientation = c.orientation;
        for (float x : {0.0f, 1.0f}) {
            // Added directly because Scene::Add stores a forward of straight up. This one leans
            // halfway towards z, so the third orientation can't be mistaken for either of the
            // others.
            TrailPoint p({x, 0, 0}, {}, {1, 0, 0}, Vector3(0, 1, 1).normalized(), engine::Color(1, 1, 1, 1), 1, 0, 1);
            s.trail->Points().Add(p);
        }
        s.Build();
        const auto v = s.Vertices();
        ASSERT_EQ(v.size(), 4u);
        // The absolute value accepts either edge as the first; only the line they lie on matters.
        EXPECT_NEAR(std::abs(Vector3::Dot((v[0] - v[1]).normalized(), c.spread)), 1.0f, 1e-3f)
            << static_cast<int>(c.orientation);
        GameObject::DestroyImmediate(s.object.get());
    }
}

TEST(TrailMesh, TextureCoordinateAlongTheTrailByMode) {
    struct Case {
        orvane::TrailUvMode mode;
        int reverse;
        float scale;
        float first, last;  // along the trail at the first and last processed points
        float across;       // across at the first edge vertex
    };
    using Mode = orvane::TrailUvMode;
    // Worked for a length of 2 and an offset of 1. Tile with scale 2 starts at -2 x 2 x 1 = -4 and
    // gains 2 x 2 over the trail, ending at 0. WorldDistance reads 2 + 1 = 3 at the head and 0 + 1
    // = 1 at the tail.
    const Case cases[] = {
        {Mode::Stretch, 0, 1, 0, 1, 0},
        {Mode::Stretch, 1, 1, 1, 0, 1},  // from the other end, the texture the other way
        {Mode::Tile, 0, 2, -4, 0, 0},    // starts at -scale x length x offset: the last point gets 0
        {Mode::WorldDistance, 0, 1, 3, 1, 0},  // the stored path length plus the offset
    };
    for (const Case& c : cases) {
        Scene s;
        s.trail->uvMode = c.mode;
        s.trail->reverse = c.reverse;
        s.trail->uvScaleAlong = c.scale;
        s.Add({0, 0, 0});
        s.Add({2, 0, 0});
        // Only WorldDistance reads this value; the other modes go by the positions.
        s.trail->Points()[1].distance = 2;
        s.Build();
        const auto uv = s.Uvs();
        ASSERT_EQ(uv.size(), 4u);
        EXPECT_FLOAT_EQ(uv[0].x, c.first) << static_cast<int>(c.mode) << " reverse " << c.reverse;
        EXPECT_FLOAT_EQ(uv[2].x, c.last) << static_cast<int>(c.mode) << " reverse " << c.reverse;
        EXPECT_FLOAT_EQ(uv[0].y, c.across) << static_cast<int>(c.mode) << " reverse " << c.reverse;
        GameObject::DestroyImmediate(s.object.get());
    }
}

TEST(TrailMesh, ColourAndWidthFollowLengthAndLife) {
    Scene s;
    s.trail->lifetime = 2.0f;
    s.trail->widthOverLength = engine::AnimationCurve::Linear(0, 1, 1, 0);
    s.trail->colorOverLife.SetKeys({{engine::Color(1, 1, 1), 0}, {engine::Color(0, 0, 0), 1}}, {{1, 0}, {1, 1}});
    // Its life equals the lifetime, so none of it is gone and the gradient is read at its white
    // start.
    s.Add({0, 0, 0}, false, 2.0f);
    s.Add({1, 0, 0}, false, 1.0f);  // the head, half its life gone
    s.Build();
    const auto v = s.Vertices();
    const auto colors = s.trail->Mesh()->colors();
    EXPECT_NEAR(Vector3::Distance(v[0], v[1]), 1.0f, 1e-4f) << "full width at the head (d = 0)";
    EXPECT_NEAR(Vector3::Distance(v[2], v[3]), 0.0f, 1e-4f) << "none at the far end";
    EXPECT_NEAR(colors[0].r, 0.5f, 1e-4f);
    EXPECT_NEAR(colors[2].r, 1.0f, 1e-4f);

    s.trail->lifetime = 0.0f;  // never clamped at run time: clamped where divided by
    // Life over lifetime would now be 0 / 0, and a NaN would spread to the vertices. The point
    // still gets its two vertices.
    s.trail->Points()[1].life = 0.0f;
    s.Build();
    ASSERT_EQ(s.Vertices().size(), 4u);
    for (const Vector3& p : s.Vertices()) EXPECT_TRUE(Finite(p));
}

TEST(TrailMesh, EveryMaterialDrawsTheMeshOnceAndAnEmptyEntryNone) {
    Scene s;
    auto a = engine::Object::New<engine::Material>();
    auto b = engine::Object::New<engine::Material>();
    // The empty entry sits in the middle, so b is drawn only if the trail skips the gap instead of
    // stopping at it.
    s.trail->materials = {a, Ref<engine::Material>(), b};
    s.trail->shadowCasting = engine::ShadowCastingMode::Off;
    s.trail->receiveShadows = false;
    s.object->set_layer(3);
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    engine::Graphics::ClearRecords();
    Player::Step();
    const auto draws = engine::Graphics::RecordsOf(engine::RenderCommand::Kind::DrawMesh, "Eye");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].command.material.get(), a.get());
    EXPECT_EQ(draws[1].command.material.get(), b.get());
    for (const auto& d : draws) {
        EXPECT_EQ(d.command.mesh.get(), s.trail->Mesh().get());
        EXPECT_EQ(d.command.layer, 3);
        EXPECT_EQ(d.command.castShadows, engine::ShadowCastingMode::Off);
        EXPECT_FALSE(d.command.receiveShadows);
        EXPECT_TRUE(d.command.useLightProbes);
        EXPECT_FALSE(d.command.probeAnchor);
    }

    s.trail->materials = {Ref<engine::Material>()};  // the default entry
    engine::Graphics::ClearRecords();
    Player::Step();
    EXPECT_TRUE(engine::Graphics::RecordsOf(engine::RenderCommand::Kind::DrawMesh).empty());
}

TEST(TrailMesh, BothRenderPathsBuildAndDraw) {
    for (bool pipeline : {false, true}) {
        Scene s;
        Ref<render::UniversalRenderPipelineAsset> asset;
        if (pipeline) {
            asset = engine::ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
            // Set after the trail component was added, so a trail that settled on one render path
            // at that moment would miss the other.
            engine::GraphicsSettings::set_defaultRenderPipeline(asset);
        }
        s.trail->materials = {engine::Object::New<engine::Material>()};
        s.Add({0, 0, 0});
        s.Add({1, 0, 0});
        size_t seenVertices = 0;
        // Runs after the trail's own handler: the mesh as this camera gets it.
        auto seen = [&](engine::Camera*) { seenVertices = s.trail->Mesh()->vertices().size(); };
        // The same check hangs on both events, so it reports the vertices whichever path the step
        // takes.
        const auto preCull = Camera::onPreCull().Add(seen);
        const auto begin = render::RenderPipelineManager::beginCameraRendering().Add(
            [&](render::ScriptableRenderContext&, engine::Camera* c) { seen(c); });
        engine::Graphics::ClearRecords();
        Player::Step();
        EXPECT_EQ(seenVertices, 4u) << (pipeline ? "pipeline" : "built-in");
        const auto draws = engine::Graphics::RecordsOf(engine::RenderCommand::Kind::DrawMesh, "Eye");
        EXPECT_EQ(draws.size(), 1u) << (pipeline ? "pipeline" : "built-in");
        // Both handlers capture locals of this pass by reference and must be gone before those go
        // out of scope.
        Camera::onPreCull().Remove(preCull);
        render::RenderPipelineManager::beginCameraRendering().Remove(begin);
        // The pipeline setting is global; left in place, it would decide the render path of later
        // tests as well.
        engine::GraphicsSettings::set_defaultRenderPipeline({});
        GameObject::DestroyImmediate(s.object.get());
        // Each pass names its camera Eye, so one left over from the first could add draws to the
        // count of the second.
        GameObject::DestroyImmediate(s.cameraObject.get());
    }
}

}  // namespace trail_mesh_test
