/*
 * Tests three components that work on a trail's points from outside: one recolours them by speed,
 * one snaps the newest to the ground and pauses emission over gaps, and one replaces them all with
 * a jittered arc. The first two act once the trail has updated its points in a frame, so these
 * tests step the player and depend on that order. The arc emitter switches the trail's own
 * emission off and fills the list on a timer or when Generate is called. In each case the trail
 * component is added before the one that works on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "rendering/trail/MeshTrail.h"
#include "rendering/trail/TrailArcEmitter.h"
#include "rendering/trail/TrailColorBySpeed.h"
#include "rendering/trail/TrailGroundSnap.h"

namespace trail_modifiers_test {

using engine::Color;
using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;
using orvane::MeshTrail;
using orvane::TrailPoint;

// Only the velocity varies; a life of 5 outlasts the few frames a test steps through.
TrailPoint Moving(const Vector3& velocity) {
    return TrailPoint({}, velocity, {1, 0, 0}, {0, 0, 1}, Color(1, 1, 1, 1), 1.0f, 0.0f, 5.0f);
}

// Alpha is left out of the comparison.
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

TEST(TrailColorBySpeed, RecoloursEveryPointByItsSpeedAfterEachUpdate) {
    struct Case {
        float minSpeed, maxSpeed;
        std::vector<Color> expected;  // for speeds 1, 2 and 3
    };
    const Color red(1, 0, 0), blue(0, 0, 1), mid(0.5f, 0, 0.5f);
    // Over 0 to 4, speed 1 is a quarter of the way: 0.75 red and 0.25 blue. Over 2 to 2, speed 1
    // gives a large negative number that clamps to red, speed 2 gives 0 and so red, and speed 3 a
    // large positive one that clamps to blue.
    const Case cases[] = {
        {0, 4, {Color(0.75f, 0, 0.25f), mid, Color(0.25f, 0, 0.75f)}},
        {2, 2, {red, red, blue}},  // an empty range divides by 0.00001
    };
    for (const Case& c : cases) {
        auto object = GameObject::Create("Sparks");
        auto trail = object->AddComponent<MeshTrail>();
        trail->emit = false;
        auto recolor = object->AddComponent<orvane::TrailColorBySpeed>();
        EXPECT_EQ(recolor->trail.get(), trail.get()) << "found when enabled";
        recolor->speedGradient.SetKeys({{red, 0}, {blue, 1}}, {{1, 0}, {1, 1}});
        recolor->minSpeed = c.minSpeed;
        recolor->maxSpeed = c.maxSpeed;
        for (float speed : {1.0f, 2.0f, 3.0f}) trail->Points().Add(Moving({0, speed, 0}));
        Player::Step();
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(Near(trail->Points()[i].color, c.expected[static_cast<size_t>(i)]))
                << "range " << c.minSpeed << ".." << c.maxSpeed << ", point " << i;

        recolor->set_enabled(false);  // unsubscribed
        // Green is nowhere on the gradient, so a handler that still ran would overwrite it and be
        // noticed.
        trail->Points()[0].color = Color(0, 1, 0);
        Player::Step();
        EXPECT_TRUE(Near(trail->Points()[0].color, Color(0, 1, 0)));
        GameObject::DestroyImmediate(object.get());
    }
}

// Ground under x from -5 to 0 and from 3 to 8, its top at y = 0.
struct Grounds {
    // A box 5 wide centred on -2.5 spans -5 to 0, and 1 high centred on -0.5 it ends at 0.
    Ref<GameObject> left = Make({-2.5f, -0.5f, 0});
    Ref<GameObject> right = Make({5.5f, -0.5f, 0});
    static Ref<GameObject> Make(const Vector3& at) {
        auto g = GameObject::Create("Ground");
        g->transform()->set_position(at);
        g->AddComponent<engine::BoxCollider>()->set_size({5, 1, 10});
        return g;
    }
};

TEST(TrailGroundSnap, StopsOverAGapAndResumesAndSnapsOnTheGround) {
    Grounds grounds;
    auto object = GameObject::Create("Foot");
    object->transform()->set_position({-3, 0.08f, 0});
    auto trail = object->AddComponent<MeshTrail>();
    int beforeSnap = 0;
    // Has to be subscribed before the snap component is added. Behind it, the count would already
    // lack the dropped point and the comparison with beforeSnap - 1 would fail.
    trail->PointsUpdated += [&] { beforeSnap = trail->Points().Count(); };  // runs ahead of the snap
    auto snap = object->AddComponent<orvane::TrailGroundSnap>();
    auto& points = trail->Points();
    // Looks up the newest point at each call, as the list changes with every step; it needs at
    // least one point.
    auto head = [&]() -> const TrailPoint& { return points[points.Count() - 1]; };

    // Six frames move the object from -3 to -1.75, which stays on the left ground.
    for (int i = 0; i < 6; ++i) {
        object->transform()->set_position({-3 + 0.25f * static_cast<float>(i), 0.08f, 0});
        Player::Step();
    }
    ASSERT_GE(points.Count(), 2);
    EXPECT_EQ(head().position, Vector3(-1.75f, 0.05f, 0)) << "on the ground, raised by the offset";
    EXPECT_EQ(head().forward, Vector3::up()) << "along the ground's normal";

    object->transform()->set_position({1, 0.08f, 0});  // over the gap
    Player::Step();
    EXPECT_FALSE(trail->emit);
    // The trail had already recorded a point over the gap this frame, and the snap takes it out
    // again.
    EXPECT_EQ(points.Count(), beforeSnap - 1) << "the newest point is dropped";
    const int left = points.Count();
    // Kept as a value, because the head is looked up again after more steps.
    const Vector3 frozenAt = head().position;
    object->transform()->set_position({2, 0.08f, 0});
    Player::Step(3);
    EXPECT_EQ(points.Count(), left) << "nothing recorded in the air";
    EXPECT_FALSE(trail->emit);

    object->transform()->set_position({4, 0.08f, 0});  // ground again
    Player::Step();
    EXPECT_TRUE(trail->emit) << "emission resumes";
    // The frame that finds the ground only turns emission back on; the trail had already passed
    // its own update with it off.
    EXPECT_EQ(points.Count(), left);
    EXPECT_EQ(head().position, frozenAt) << "snapping starts on the next frame";
    object->transform()->set_position({4.25f, 0.08f, 0});
    Player::Step();
    ASSERT_EQ(points.Count(), left + 1);
    EXPECT_EQ(head().position, Vector3(4.25f, 0.05f, 0));
    EXPECT_FALSE(head().frozen);
    EXPECT_TRUE(snap->isActiveAndEnabled());
}

TEST(TrailGroundSnap, KeepsTheSnappedPointInTheTrailsSpace) {
    Grounds grounds;
    auto object = GameObject::Create("Foot");
    object->transform()->set_position({-2, 0.08f, 0});
    auto trail = object->AddComponent<MeshTrail>();
    trail->space = orvane::TrailSpace::Local;
    object->AddComponent<orvane::TrailGroundSnap>();
    Player::Step(3);
    ASSERT_GE(trail->Points().Count(), 1);
    // The snapped point is at y = 0.05 in the world and the object at 0.08, so in the object's
    // space it lies at -0.03, with no offset in x.
    EXPECT_EQ(trail->Points()[trail->Points().Count() - 1].position, Vector3(0, -0.03f, 0));
}

struct Arc {
    Ref<GameObject> object = GameObject::Create("Spark");
    Ref<MeshTrail> trail = object->AddComponent<MeshTrail>();
    Ref<orvane::TrailArcEmitter> arc = object->AddComponent<orvane::TrailArcEmitter>();
    Ref<GameObject> from = GameObject::Create("From");
    Ref<GameObject> to = GameObject::Create("To");

    Arc() {
        to->transform()->set_position({4, 1, 0});
        arc->arcStart = from->transform();
        arc->arcEnd = to->transform();
    }
    // Copies the points out, since the next Generate replaces those in the list.
    std::vector<TrailPoint> Points() const {
        std::vector<TrailPoint> out;
        for (int i = 0; i < trail->Points().Count(); ++i) out.push_back(trail->Points()[i]);
        return out;
    }
};

TEST(TrailArcEmitter, ArcsEndOnTheirTransformsAndRepeatUnderASeed) {
    Arc a;
    Player::Step();
    EXPECT_FALSE(a.trail->emit) << "the trail records nothing of its own";
    // With the step above this makes 28 frames of 1/60 s, about 0.47 s and short of the
    // half-second interval. Three more go past it.
    Player::Step(27);
    EXPECT_EQ(a.trail->Points().Count(), 0);
    Player::Step(3);  // half a second has passed
    EXPECT_EQ(a.trail->Points().Count(), 20);
    // Reset to minus a random part of the jitter (and at most one frame since).
    EXPECT_LE(a.arc->arcTimer, 1.0f / 60.0f);
    EXPECT_GE(a.arc->arcTimer, -0.5f * 0.2f);

    engine::Random::InitState(7);
    a.arc->Generate();
    const auto first = a.Points();
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first.front().position, Vector3(0, 0, 0));
    EXPECT_EQ(first.back().position, Vector3(4, 1, 0));
    EXPECT_FLOAT_EQ(first[5].life, 1.0f) << "twice the interval";
    // Twenty points have 19 gaps, so point 10 lies 10/19 of the way along before jitter. The
    // jitter may move it by 0.1 at most, while the two ends stay exactly on their transforms.
    EXPECT_GT(Vector3::Distance(first[10].position, Vector3(4, 1, 0) * (10.0f / 19.0f)), 0.0f) << "jittered";
    EXPECT_LE(Vector3::Distance(first[10].position, Vector3(4, 1, 0) * (10.0f / 19.0f)), 0.1f);
    engine::Random::InitState(7);
    // Starting again from the same seed draws the same random numbers. It must also replace the
    // first arc, not add to it, for the two to match point by point.
    a.arc->Generate();
    const auto again = a.Points();
    for (size_t i = 0; i < again.size(); ++i) EXPECT_TRUE(again[i] == first[i]) << i;

    // With one point there are no gaps, and its share of the way, 0 / 0, must not turn into NaN.
    a.arc->arcPointCount = 1;  // a single point sits at the start
    a.arc->Generate();
    ASSERT_EQ(a.trail->Points().Count(), 1);
    EXPECT_EQ(a.trail->Points()[0].position, Vector3(0, 0, 0));
}

TEST(TrailArcEmitter, AMissingEndClearsTheTrailAndAddsNothing) {
    Arc a;
    Player::Step();
    // Gives the first Generate something to clear; without it an empty list would prove nothing.
    a.trail->Points().Add(Moving({}));
    a.arc->arcEnd = {};
    a.arc->Generate();
    EXPECT_EQ(a.trail->Points().Count(), 0);
    a.arc->arcEnd = a.to->transform();
    // The other end goes missing this time. The list is already empty, so this half shows only
    // that nothing is added.
    a.arc->arcStart = {};
    a.arc->Generate();
    EXPECT_EQ(a.trail->Points().Count(), 0);
}

}  // namespace trail_modifiers_test
