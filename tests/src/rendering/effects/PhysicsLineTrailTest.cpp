/*
 * Checks how a line trail adds, ages, pushes, removes and smooths its points. Positions, lifetimes
 * and velocities are parallel lists with the oldest point at index 0, and a test that writes them
 * by hand must keep their lengths equal. Some tests move the object and step whole frames, while
 * others call the ageing, force and smoothing steps directly to get exact numbers.
 */
#include "rendering/effects/PhysicsLineTrail.h"

#include "engine/Engine.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace physics_line_trail_test {

using namespace engine;

// A line trail whose points stay where they are put (no gravity, drag or noise), started by one frame.
struct Trail {
    Ref<GameObject> go = GameObject::Create("Trail");
    Ref<LineRenderer> line = go->AddComponent<LineRenderer>();
    Ref<PhysicsLineTrail> trail = go->AddComponent<PhysicsLineTrail>();
    // The settings are written before the one frame that starts the trail, and that frame leaves a
    // single point. It also counts towards the emit time, so a test that needs another frame
    // length must set it before constructing a Trail.
    explicit Trail(float spacing = 1.0f) {
        trail->minVertexDistance = spacing;
        trail->gravity = 0.0f;
        trail->drag = 0.0f;
        trail->turbulenceAmount = 0.0f;
        trail->lifetime = 100.0f;
        Player::Step();
    }
    ~Trail() { Object::DestroyImmediate(go.get()); }
    void MoveTo(float x) { go->transform()->set_position({x, 0, 0}); }
    size_t points() const { return trail->positions.size(); }
};

TEST(PhysicsLineTrail, AMoveAddsPointsOnlyPastTwoSpacingUnitsAndNeverTheEndPoint) {
    Trail t;
    ASSERT_EQ(t.points(), 1u);
    EXPECT_FLOAT_EQ(t.trail->lifetimes[0], 0.0f) << "the first point has lifetime 0";
    t.MoveTo(1.5f);
    Player::Step();
    EXPECT_EQ(t.points(), 1u);
    // The move of 2.5 is cut into two parts of 1.25. Only the inner cut becomes a point; the
    // object's own place at 2.5 does not.
    t.MoveTo(2.5f);
    Player::Step();
    ASSERT_EQ(t.points(), 2u);
    EXPECT_FLOAT_EQ(t.trail->positions[1].x, 1.25f);
    EXPECT_NEAR(t.trail->lifetimes[1], 50.0f - Time::deltaTime(), 1e-4f) << "half way between 0 and 100, aged once";
    // The object is still 1.25 from the newest point, less than two spacings, so waiting adds
    // nothing.
    Player::Step(5);
    EXPECT_FLOAT_EQ(t.trail->lifetimes[0], 0.0f) << "the tail end is never aged";
    EXPECT_EQ(t.line->positionCount(), 2);
    EXPECT_EQ(t.line->GetPosition(1), t.trail->positions[1]);
}

TEST(PhysicsLineTrail, APausedGameFreezesTheTrail) {
    Trail t;
    // Gravity is on so that a trail that went on simulating would show it in its positions, not
    // only in its lifetimes.
    t.trail->gravity = 1.0f;
    t.MoveTo(5.0f);
    Player::Step();
    const auto positions = t.trail->positions;
    const auto lifetimes = t.trail->lifetimes;
    // Small but not zero: a time scale this low already counts as paused. It is global, so it is
    // set back before the checks.
    Time::set_timeScale(0.0005f);
    t.MoveTo(20.0f);
    Player::Step(3);
    Time::set_timeScale(1.0f);
    EXPECT_EQ(t.trail->positions, positions);
    EXPECT_EQ(t.trail->lifetimes, lifetimes);
}

TEST(PhysicsLineTrail, EmitsForEmitDurationSecondsAfterAReset) {
    Player::SetFrameStep(0.25);
    Trail t(0.1f);
    t.trail->emitDuration = 2.0f;
    float x = 0.0f;
    int emittingFrames = 0;
    for (int frame = 0; frame < 16; ++frame) {
        // One unit per frame is far beyond two spacings of 0.1, so a frame without new points can
        // only mean that emission is over.
        x += 1.0f;
        t.MoveTo(x);
        const size_t before = t.points();
        Player::Step();
        if (t.points() > before) ++emittingFrames;
    }
    // The start frame counted 0.25 s; emission runs while the emit time has not passed 2 s.
    EXPECT_EQ(emittingFrames, 8);
    EXPECT_GT(t.trail->emitTime, 2.0f);
    // A re-enabled trail starts over.
    t.go->SetActive(false);
    t.go->SetActive(true);
    // No frame is stepped in between, so the reset has to happen within the enable itself.
    EXPECT_EQ(t.points(), 1u);
    EXPECT_FLOAT_EQ(t.trail->emitTime, 0.0f);
}

TEST(PhysicsLineTrail, AnExpiredPointBecomesTheTailAndTheLastExpiringEmptiesTheTrail) {
    Trail t;
    t.trail->positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    t.trail->lifetimes = {0.0f, 0.01f, 5.0f, 5.0f};
    t.trail->velocities.assign(4, Vector3::zero());
    // AgePoints gives the index of the newest expired point. RemoveOldest drops what lies before
    // that index and keeps the point as the new tail, so index 1 of four points leaves three.
    EXPECT_EQ(t.trail->AgePoints(0.1f), 1);
    t.trail->RemoveOldest(1);
    ASSERT_EQ(t.points(), 3u);
    EXPECT_FLOAT_EQ(t.trail->positions[0].x, 1.0f);
    // All points have now expired and the index is that of the last one. There is nothing left for
    // a tail to join, so the list is emptied.
    EXPECT_EQ(t.trail->AgePoints(10.0f), 2);
    t.trail->RemoveOldest(2);
    EXPECT_EQ(t.points(), 0u);
    t.MoveTo(10.0f);
    Player::Step();
    EXPECT_EQ(t.points(), 0u) << "an empty trail stays empty until it is reset";
    // A negative index on an empty trail has to pass without failing.
    t.trail->RemoveOldest(-1);
}

TEST(PhysicsLineTrail, TwoPointsDrawStraightAndThreeAreSmoothedThroughTheirPoints) {
    Trail t;
    t.trail->smooth = true;
    t.trail->emitTime = 10.0f;  // past its emission: the object at the origin adds no points
    t.trail->positions = {{0, 0, 0}, {4, 0, 0}};
    t.trail->lifetimes = {0.0f, 50.0f};
    t.trail->velocities.assign(2, Vector3::zero());
    Player::Step();
    EXPECT_EQ(t.line->positionCount(), 2);

    const std::vector<Vector3> bend = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    t.trail->BuildControlPoints(bend, 0.5f);
    EXPECT_EQ(t.trail->segmentCount, 2);
    // Two segments need 3 * 2 + 1 control points, because neighbouring segments share the one
    // where they meet. GetSmoothedPoints reads what this call stored, so the order matters.
    EXPECT_EQ(t.trail->controlPoints.size(), 7u);
    const std::vector<Vector3> drawn = t.trail->GetSmoothedPoints();
    ASSERT_GT(drawn.size(), 5u) << "each segment is split at least once";
    EXPECT_EQ(drawn.front(), bend[0]);
    EXPECT_EQ(drawn.back(), bend[2]);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), bend[1]), 1) << "through the middle point, once";
    // At 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8, so x is 4 * (3/8 + 1/8) = 2.
    EXPECT_EQ(PhysicsLineTrail::CubicBezier(0.5f, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}), Vector3(2, 0, 0));
}

TEST(PhysicsLineTrail, NoiseNeedsAnAmountAndTheForceCurveNeedsADistance) {
    struct Case {
        float amount, curveDistance;
        float wantY;  // one step of gravity 1 over 0.5 s, times the curve's 0 when it applies
    };
    for (const Case c : {Case{0.0f, -1.0f, -0.5f}, Case{0.0f, 1.0f, 0.0f}}) {
        Trail t;
        // Large enough to swamp the expected velocity if an amount of 0 did not switch the noise
        // off.
        t.trail->turbulenceStrength = 1000.0f;
        t.trail->turbulenceAmount = c.amount;
        t.trail->gravity = 1.0f;
        // A curve that is 0 everywhere cancels the force wherever it applies, so the result shows
        // whether it was used: not at distance -1, but at distance 1.
        t.trail->forceCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        t.trail->curveDistance = c.curveDistance;
        t.trail->ApplyForces(0.5f);
        EXPECT_EQ(t.trail->velocities[0], Vector3(0, c.wantY, 0)) << c.curveDistance;
    }
    Trail t;
    t.trail->turbulenceAmount = 0.1f;
    t.trail->turbulenceStrength = 2.0f;
    t.trail->positions[0] = {0.3f, 0.6f, 0.2f};
    t.trail->ApplyForces(0.5f);
    EXPECT_NE(t.trail->velocities[0], Vector3::zero()) << "with an amount the noise pushes";
}

TEST(PhysicsLineTrail, ASpacingOfZeroOrLessAddsNoPoints) {
    // A move of 3 is more than twice either spacing, so the distance comparison alone would let it
    // through; the spacing itself has to be tested.
    for (const float spacing : {0.0f, -1.0f}) {
        Trail t(spacing);
        t.MoveTo(3.0f);
        Player::Step();
        EXPECT_EQ(t.points(), 1u) << spacing;
    }
}

}  // namespace physics_line_trail_test
}  // namespace orvane
