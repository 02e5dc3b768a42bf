/*
 * Checks closed routes built from nodes and the followers that chase a target along them. A route
 * turns its nodes into positions and running distances when it wakes, and sampling wraps a
 * distance into that table and interpolates between two entries, or along a spline through four.
 * Sampling also writes the route's length, segment indices and parameter, so several checks depend
 * on what was sampled last. A follower starts with the first step, and in each later one updates
 * its progress and places its target from the route.
 */
#include <gtest/gtest.h>

#include "src/motor/samples/SamplesFixture.h"

#include "motor/samples/routes/RouteFollower.h"
#include "motor/samples/routes/RouteLoop.h"

#include "engine/rendering/Gizmos.h"

#include <cmath>
#include <vector>

using namespace samplestest;

namespace {

// A division by zero shows up as NaN or infinity in some component, and either one makes this
// false.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A route through node objects at the given points; its wake builds the tables.
Ref<RouteLoop> MakeRoute(const std::vector<Vector3>& points, bool smooth) {
    auto go = GameObject::Create("Route");
    // The object is inactive while the component is added and filled; otherwise the wake would run
    // before there are any nodes and build no tables.
    go->SetActive(false);
    auto route = go->AddComponent<RouteLoop>();
    route->Smooth = smooth;
    for (const Vector3& p : points) {
        auto node = GameObject::Create("Node");
        node->transform()->set_position(p);
        route->NodeSet.Nodes.push_back(node->transform());
    }
    go->SetActive(true);
    return route;
}

Ref<RouteFollower> MakeFollower(const Ref<RouteLoop>& route, RouteFollowStyle style, const Vector3& at) {
    auto go = GameObject::Create("Follower");
    go->transform()->set_position(at);
    auto follower = go->AddComponent<RouteFollower>();
    // The object is already active, yet setting these after `AddComponent` is early enough,
    // because the follower's start waits for the next step.
    follower->Route = route;
    follower->Style = style;
    return follower;
}

}  // namespace

TEST(RouteLoop, TwoNodesTenApartMakeALoopOfTwentySampledByWrappedDistance) {
    for (const bool smooth : {false, true}) {
        auto route = MakeRoute({Vector3::zero(), Vector3(10, 0, 0)}, smooth);
        EXPECT_EQ(route->NodeCount, 2);
        // Two nodes give three entries: the start, node 1 at 10, and node 0 again at 20 after the
        // way back.
        EXPECT_EQ(route->Distances, (std::vector<float>{0, 10, 20}));
        EXPECT_EQ(route->Positions.back(), Vector3::zero()) << "the last entry repeats node 0";
        // Has to come before any call to `PositionAt`, since the first sampling is what fills in
        // the length.
        EXPECT_EQ(route->Length(), 0.0f) << "taken from the table at the first sampling";
        // Distances wrap at the loop length of 20: 25 - 20 = 5, and further down -15 + 20 = 5.
        EXPECT_EQ(route->PositionAt(25), route->PositionAt(5)) << smooth;
        EXPECT_EQ(route->Length(), 20.0f);
        EXPECT_EQ(route->PositionAt(-15), route->PositionAt(5)) << smooth;
        // Exactly on node 1: the end (parameter 1) of the segment from node 0.
        EXPECT_EQ(route->PositionAt(10), Vector3(10, 0, 0)) << smooth;
        EXPECT_EQ(route->SegmentParameter, 1.0f);
        EXPECT_EQ(route->I1, 0);
        EXPECT_EQ(route->I2, 1);
    }
    auto straight = MakeRoute({Vector3(0, 0, 20), Vector3(10, 0, 20)}, false);
    EXPECT_EQ(straight->PositionAt(5), Vector3(5, 0, 20));
    // 15 lies 5 beyond node 1, so the point is halfway back from x = 10 to x = 0 and the direction
    // is reversed.
    EXPECT_EQ(straight->PositionAt(15), Vector3(5, 0, 20)) << "on the way back";
    const RouteSample sample = straight->SampleAt(15);
    EXPECT_EQ(sample.direction, Vector3(-1, 0, 0));
}

TEST(RouteLoop, StraightSegmentsCloseTheLoopThroughTheRepeatedNodeAndSplinesPassTheNodes) {
    const std::vector<Vector3> square{Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10), Vector3(0, 0, 10)};
    auto straight = MakeRoute(square, false);
    // The corners lie at 0, 10, 20 and 30 and the loop closes at 40, so 35 is halfway from node 3
    // at z = 10 to the repeated node 0.
    EXPECT_EQ(straight->PositionAt(35), Vector3(0, 0, 5));
    EXPECT_EQ(straight->I1, 3);
    EXPECT_EQ(straight->I2, 4) << "the repeated node 0";
    auto smooth = MakeRoute(square, true);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(smooth->PositionAt(10.0f * k), square[static_cast<size_t>(k)]) << k;
    const Vector3 between = smooth->PositionAt(5);
    EXPECT_NEAR(between.x, 5.0f, 1e-4f);
    // The outer control points, nodes 3 and 2, both lie at z = 10 and push the curve to the other
    // side of the edge. Their symmetry keeps x at 5.
    EXPECT_LT(between.z, 0.0f) << "the spline bows outwards between corners";
    // The neighbour before node 0 wraps round to the last node.
    EXPECT_EQ(smooth->I0, 3);
    EXPECT_EQ(smooth->I3, 2);
}

// A route without tables, of length 0, or with a node gone samples without dividing by zero.
TEST(RouteLoop, DegenerateRoutesSampleFinitePoints) {
    auto single = MakeRoute({Vector3(3, 0, 0)}, true);
    EXPECT_TRUE(single->Positions.empty()) << "no table under two nodes";
    // Without tables the sample is the origin, not the position of the only node.
    EXPECT_EQ(single->PositionAt(4), Vector3::zero());
    EXPECT_EQ(single->SampleAt(4).direction, Vector3::zero());
    auto none = MakeRoute({}, false);
    EXPECT_EQ(none->PositionAt(1), Vector3::zero());
    for (const bool smooth : {false, true}) {
        auto still = MakeRoute({Vector3(1, 2, 3), Vector3(1, 2, 3)}, smooth);
        // The two nodes coincide, so the loop has length 0 and there is nothing to wrap by or
        // divide by; the sample is the shared point.
        EXPECT_EQ(still->PositionAt(7), Vector3(1, 2, 3)) << smooth;
        EXPECT_EQ(still->Length(), 0.0f);
    }
    auto route = MakeRoute({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)}, false);
    Object::DestroyImmediate(route->Nodes()[1]->gameObject().get());
    // The tables are not rebuilt by the destruction itself, so the gap appears only after this
    // call.
    route->RebuildDistanceTable();
    EXPECT_EQ(route->Positions[1], Vector3::zero());
    // Both segments touching the missing node count as 0. What remains is the closing one from
    // (10, 0, 10) to the origin, the square root of 200.
    EXPECT_EQ(route->Distances, (std::vector<float>{0, 0, 0, 14.142136f})) << "nothing added next to the gap";
    // The distances run up to 27.5, past the length of about 14.14, so wrapping is covered as well
    // as the gap.
    for (float d = 0; d < 30; d += 2.5f) EXPECT_TRUE(Finite(route->PositionAt(d))) << d;
}

TEST(RouteLoop, GizmosDrawTheRouteInItsColourAndBrighterWhileSelected) {
    auto route = MakeRoute({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)}, false);
    Gizmos::DrawScene({route->gameObject()});
    const auto& lines = Gizmos::Recorded();
    ASSERT_EQ(lines.size(), 6u);
    // A selected route is drawn twice: three lines in the plain colour, then the same three in the
    // selected one.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i].color, i < 3 ? RouteLoop::kColor : RouteLoop::kSelectedColor);
    EXPECT_EQ(lines[2].from, Vector3(10, 0, 10));
    EXPECT_EQ(lines[2].to, Vector3(0, 0, 0));
    EXPECT_EQ(route->NodeSet.Owner, route.get());
    // The sum of the sides: 10 + 10 + 14.142136.
    EXPECT_EQ(route->Length(), 34.142136f);
    route->Smooth = true;
    route->GizmoSubdivisions = 10;
    // Nothing is passed as selected here, so the route is drawn once.
    Gizmos::DrawScene();
    EXPECT_EQ(Gizmos::Recorded().size(), 11u) << "ten pieces and the closing line";
    // Zero pieces must not lead to an undefined step or an endless loop; two lines are expected.
    route->GizmoSubdivisions = 0;
    Gizmos::DrawScene();
    EXPECT_EQ(Gizmos::Recorded().size(), 2u);
}

TEST(RouteFollower, NodeByNodeMovesTheTargetOnInsideTheThresholdAndWrapsToNodeZero) {
    UseFixedSteps();
    auto route = MakeRoute({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)}, false);
    auto follower = MakeFollower(route, RouteFollowStyle::NodeByNode, Vector3(0, 0, 3));
    Player::Step();  // start puts the target on node 0, 3 away: the next node is taken at once
    ASSERT_TRUE(follower->Target);
    EXPECT_EQ(follower->Target->gameObject()->name(), "Follower Target");
    EXPECT_EQ(follower->ProgressNode(), 1);
    EXPECT_EQ(follower->Target->position(), Vector3(10, 0, 0));
    Player::Step();
    EXPECT_EQ(follower->ProgressNode(), 1) << "10 away";
    struct Case {
        Vector3 at;
        int node;
    };
    // Each case starts from the node the previous one left. Standing 3 from node 1 moves on to 2,
    // standing 2 from node 2 wraps to 0, and standing 3 from node 0 moves on to 1.
    for (const Case c : {Case{{10, 0, 3}, 2}, Case{{10, 0, 12}, 0}, Case{{3, 0, 0}, 1}}) {
        follower->transform()->set_position(c.at);
        Player::Step();
        EXPECT_EQ(follower->ProgressNode(), c.node) << c.at.ToString();
        EXPECT_EQ(follower->Target->position(), route->Nodes()[static_cast<size_t>(c.node)]->position());
    }
    // A route of no nodes leaves the target where it is.
    auto empty = MakeFollower(MakeRoute({}, false), RouteFollowStyle::NodeByNode, Vector3(50, 0, 0));
    Player::Step(2);
    EXPECT_EQ(empty->ProgressNode(), 0);
    EXPECT_EQ(empty->Target->position(), Vector3::zero());
}

TEST(RouteFollower, ContinuousPlacesTheTargetAheadByItsSpeedAndKeepsTheSpeedWhilePaused) {
    UseFixedSteps();
    auto route = MakeRoute({Vector3(0, 0, 0), Vector3(100, 0, 0), Vector3(100, 0, 100), Vector3(0, 0, 100)}, false);
    auto follower = MakeFollower(route, RouteFollowStyle::Continuous, Vector3::zero());
    Player::Step();
    EXPECT_EQ(follower->Target->position(), Vector3(5, 0, 0)) << "no speed yet: the offset alone";
    EXPECT_EQ(follower->Target->forward(), Vector3(1, 0, 0));
    // Moving at 10 m/s along the route: the progress point lies behind, so progress grows by half
    // the distance each frame, and the target runs ahead by offset + factor × speed.
    for (int frame = 0; frame < 100; ++frame) {
        // 0.2 per step of 0.02 s is 10 m/s. A hundred steps cover 20 m, so the follower stays on
        // the first side, which is 100 long, and no corner disturbs the numbers.
        follower->transform()->Translate(Vector3(0.2f, 0, 0), Space::World);
        Player::Step();
    }
    const float x = follower->transform()->position().x;
    // The speed closes on the measured 10 m/s by the frame time's share each frame.
    EXPECT_NEAR(follower->Speed(), 10.0f * (1.0f - std::pow(0.98f, 100.0f)), 0.01f);
    // Each frame adds 0.2 to the gap and then halves it, so the progress settles about 0.2 behind
    // the follower, well inside this bound.
    EXPECT_GT(follower->ProgressDistance(), x - 0.5f);
    EXPECT_LE(follower->ProgressDistance(), x);
    // This frame's target and progress sample were taken before the progress moved on.
    const float sampled = follower->ProgressSample.position.x;
    EXPECT_NEAR(follower->ProgressDistance(), sampled + (x - sampled) * 0.5f, 1e-4f);
    EXPECT_NEAR(follower->Target->position().x, sampled + 5 + 0.1f * follower->Speed(), 1e-3f);
    const float speed = follower->Speed();
    Time::set_timeScale(0);
    // A jump of 5 m while no time passes would mean a division by zero if the speed were measured
    // in this frame.
    follower->transform()->Translate(Vector3(5, 0, 0), Space::World);
    Player::Step();
    EXPECT_EQ(follower->Speed(), speed) << "a frame of no time leaves the speed";
    // The time scale is global, so it is put back before anything else runs.
    Time::set_timeScale(1);
    Gizmos::DrawScene();
    ASSERT_GE(Gizmos::Recorded().size(), 3u);
    // Counted from the end, because the route's own lines are in the same recording.
    const GizmoRecord& toTarget = Gizmos::Recorded()[Gizmos::Recorded().size() - 3];
    EXPECT_EQ(toTarget.from, follower->transform()->position());
    EXPECT_EQ(toTarget.to, follower->Target->position());
    EXPECT_EQ(toTarget.color, RouteFollower::kLineColor);
}
