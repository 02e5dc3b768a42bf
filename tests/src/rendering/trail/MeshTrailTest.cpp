/*
 * Runs MeshTrail frame by frame and checks its point list, its camera handlers and the mesh it
 * draws. Some tests let the trail emit while the object moves; others switch emission off and add
 * points by hand, so that only ageing, simulation or drawing acts on them. New points go to the
 * end of the list: index 0 is the oldest and the last one is the head. Time scale and camera
 * handlers are global, so tests that change the scale or build several rigs restore or destroy
 * them before going on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "character/utilities/TrailSwitch.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "render/RenderPipelineManager.h"
#include "rendering/trail/MeshTrail.h"

namespace mesh_trail_test {

using engine::Camera;
using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Time;
using engine::Vector3;
using orvane::MeshTrail;
using orvane::TrailPoint;

// A trail on its own object at the origin; frames are 1/60 s.
struct Rig {
    // Declared before the trail because members are initialised in this order and the trail is
    // added to this object.
    Ref<GameObject> object = GameObject::Create("Blade");
    Ref<MeshTrail> trail = object->AddComponent<MeshTrail>();

    Rig() { Player::SetFrameRate(60); }
    void MoveTo(const Vector3& p) { object->transform()->set_position(p); }
    int Count() const { return trail->Points().Count(); }
    const TrailPoint& Point(int i) const { return trail->Points()[i]; }
};

// A white point with zero path length, placed by hand. Only the position and the remaining life in
// seconds differ between callers.
TrailPoint Live(const Vector3& at, float life) {
    return TrailPoint(at, {}, {1, 0, 0}, {0, 0, 1}, engine::Color(1, 1, 1, 1), 1.0f, 0.0f, life);
}

TEST(MeshTrail, AddsPointsByIntervalAndBySecondNewestDistance) {
    Rig rig;
    // Two frames are 0.033 s and three are 0.05 s, so the interval is first passed on the third.
    rig.trail->minInterval = 0.04f;  // a point every third frame at most
    rig.trail->minDistance = 0.5f;

    Player::Step(2);
    EXPECT_EQ(rig.Count(), 0) << "2 frames are under the interval";
    Player::Step();
    EXPECT_EQ(rig.Count(), 1);
    EXPECT_FLOAT_EQ(rig.Point(0).distance, 0.0f);
    Player::Step(3);
    EXPECT_EQ(rig.Count(), 2) << "with one point only the interval counts";

    // Standing still: the second-newest point is too near, and the timer keeps running meanwhile.
    Player::Step(6);
    EXPECT_EQ(rig.Count(), 2);
    // The distance is measured from the second-newest point because the newest one moves along
    // with the object. Here that point is at 0: 0.3 is below the minimum of 0.5, while 0.6 further
    // down passes.
    rig.MoveTo({0.3f, 0, 0});
    Player::Step();
    EXPECT_EQ(rig.Count(), 2) << "0.3 from the second-newest point";
    EXPECT_EQ(rig.Point(1).position, Vector3(0.3f, 0, 0)) << "the head follows the object";
    rig.MoveTo({0.6f, 0, 0});
    Player::Step();
    ASSERT_EQ(rig.Count(), 3) << "added at once: the timer was not reset by the refused tests";
    EXPECT_NEAR(rig.Point(2).distance, 0.6f, 1e-5f);
    // The object is now at least 1.4 from the second-newest point, so the distance would allow
    // another one. Only the timer, one frame old, refuses it.
    rig.MoveTo({2, 0, 0});
    Player::Step();
    EXPECT_EQ(rig.Count(), 3) << "the timer was reset by the new point";
    EXPECT_NEAR(rig.Point(2).distance, 2.0f, 1e-5f) << "the head's path length follows it";
}

TEST(MeshTrail, StoppingEmissionFreezesTheHeadAndThePointsDieWithinTheirLifetime) {
    Rig rig;
    rig.trail->lifetime = 0.5f;
    for (int i = 0; i < 12; ++i) {
        rig.MoveTo({0.1f * static_cast<float>(i), 0, 0});
        Player::Step();
    }
    const int count = rig.Count();
    ASSERT_GT(count, 3);
    rig.trail->emit = false;
    Player::Step();
    // Copied rather than referenced, since the list goes on changing in the steps below.
    const TrailPoint head = rig.Point(rig.Count() - 1);
    EXPECT_TRUE(head.frozen);
    // Ten frames are about 0.17 s, well within the lifetime of 0.5 s, so the frozen head is still
    // there to compare while the object moves far away.
    for (int i = 0; i < 10; ++i) {
        rig.MoveTo({5, 0, static_cast<float>(i)});
        Player::Step();
        EXPECT_EQ(rig.Point(rig.Count() - 1).position, head.position);
    }
    // Points may expire meanwhile, but none may be added.
    EXPECT_LE(rig.Count(), count);

    // Resuming starts a new section after the frozen point; its length counts on from there.
    rig.trail->emit = true;
    Player::Step();  // the timer ran on: a point at once
    ASSERT_GE(rig.Count(), 2);
    const TrailPoint& resumed = rig.Point(rig.Count() - 1);
    EXPECT_FALSE(resumed.frozen);
    EXPECT_TRUE(rig.Point(rig.Count() - 2).frozen);
    // The jump from the frozen point to the new one counts into the path length as a straight
    // line.
    EXPECT_NEAR(resumed.distance, head.distance + Vector3::Distance(resumed.position, head.position), 1e-4f);

    rig.trail->emit = false;
    // 31 frames are 0.517 s, just past the lifetime of even the newest point.
    Player::Step(31);  // 0.5 s and one frame
    EXPECT_EQ(rig.Count(), 0);
}

// With one subdivision a dead point goes at once. With three it stays as long as one of its next
// two newer neighbours lives, so in the fourth case the oldest point is held by the third. Older
// neighbours do not hold a point: in the last case the two dead ones go although the oldest lives.
TEST(MeshTrail, DeadPointsStayForTheSplineWhileANewerNeighbourLives) {
    struct Case {
        int subdivisions;
        // Oldest first. A frame lasts 0.0167 s, so a life of 0.01 runs out in the single step and
        // 0.5 does not.
        std::vector<float> lives;
        int left;
    };
    const Case cases[] = {
        {1, {0.01f, 0.5f, 0.5f}, 2},   // removed the frame its life runs out
        {3, {0.01f, 0.5f, 0.5f}, 3},   // kept: its neighbours live
        {1, {0.01f, 0.01f, 0.5f}, 1},
        {3, {0.01f, 0.01f, 0.5f}, 3},  // the second newer neighbour still lives
        {3, {0.01f, 0.01f, 0.01f}, 0},
        {3, {0.5f, 0.01f, 0.01f}, 1},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Without emission the list holds just the points of the case.
        rig.trail->emit = false;
        rig.trail->subdivisions = c.subdivisions;
        for (size_t i = 0; i < c.lives.size(); ++i) rig.trail->Points().Add(Live({static_cast<float>(i), 0, 0}, c.lives[i]));
        Player::Step();
        EXPECT_EQ(rig.Count(), c.left) << "subdivisions " << c.subdivisions << ", first lives " << c.lives[0] << " "
                                       << c.lives[1] << " " << c.lives[2];
        GameObject::DestroyImmediate(rig.object.get());
    }
}

TEST(MeshTrail, UnscaledTimeKeepsTheTrailRunningAtTimeScaleZero) {
    for (auto mode : {orvane::TrailTimeMode::Scaled, orvane::TrailTimeMode::Unscaled}) {
        Rig rig;
        rig.trail->timeMode = mode;
        rig.trail->lifetime = 0.2f;
        // Scaled frame time is now zero, so in scaled mode the interval timer never advances and
        // no point is added.
        Time::set_timeScale(0.0f);
        for (int i = 0; i < 10; ++i) {
            rig.MoveTo({0.1f * static_cast<float>(i), 0, 0});
            Player::Step();
        }
        if (mode == orvane::TrailTimeMode::Unscaled) {
            EXPECT_GT(rig.Count(), 2);
            // The object moves 0.1 per frame of 1/60 s, which is 6 units per second, so the bound
            // leaves a wide margin.
            EXPECT_GT(rig.trail->Velocity().x, 1.0f) << "the velocity estimate runs on unscaled time";
            rig.trail->emit = false;
            // 13 frames are 0.217 s, past the lifetime of 0.2 s.
            Player::Step(13);
            EXPECT_EQ(rig.Count(), 0) << "the points age on unscaled time";
        } else {
            EXPECT_EQ(rig.Count(), 0);
            EXPECT_EQ(rig.trail->Velocity(), Vector3::zero());
        }
        // The scale is global and would otherwise stay at zero for the next mode and for later
        // tests.
        Time::set_timeScale(1.0f);
        GameObject::DestroyImmediate(rig.object.get());
    }
}

TEST(MeshTrail, LocalSpaceTurnsTheDrawnTrailWithTheObject) {
    Rig rig;
    rig.trail->space = orvane::TrailSpace::Local;
    rig.trail->materials = {engine::Object::New<engine::Material>()};
    auto cameraObject = GameObject::Create("TrailCamera");
    cameraObject->AddComponent<Camera>();
    cameraObject->transform()->set_position({0, 10, 0});
    rig.trail->emit = false;
    rig.trail->Points().Add(Live({0, 0, 0}, 5));
    rig.trail->Points().Add(Live({1, 0, 0}, 5));
    // A quarter turn about y carries the local point (1, 0, 0) to (0, 0, -1) in the world.
    rig.object->transform()->set_eulerAngles({0, 90, 0});
    // Cleared right before the step, so that the single draw expected below belongs to this frame.
    engine::Graphics::ClearRecords();
    Player::Step();

    EXPECT_EQ(rig.Point(1).position, Vector3(1, 0, 0)) << "points stay in the object's space";
    // Draws are picked by camera name, which keeps those of other cameras out of the count.
    const auto draws = engine::Graphics::RecordsOf(engine::RenderCommand::Kind::DrawMesh, "TrailCamera");
    ASSERT_EQ(draws.size(), 1u);
    // The stored point stays local, and the matrix of the draw command takes it into the world.
    EXPECT_EQ(draws[0].command.matrix.MultiplyPoint3x4(rig.Point(1).position), Vector3(0, 0, -1))
        << "drawn where the turned object carries it";
    EXPECT_EQ(draws[0].command.material.get(), rig.trail->materials[0].get());
}

// A step runs only while its length is strictly below the time left. With 1 step of time, 1 < 1
// fails and nothing runs. With 2.5, steps run at 2.5 and 1.5 left and stop at 0.5, giving two
// updates.
TEST(MeshTrail, PrewarmRunsOnlyWhileAFixedStepIsBelowTheTimeLeft) {
    struct Case {
        float steps;
        int updates;
    };
    for (const Case c : {Case{1.0f, 0}, Case{2.5f, 2}}) {
        Rig rig;
        rig.trail->simulate = true;
        rig.trail->initialVelocity = {0, 1, 0};
        rig.trail->prewarmTime = c.steps * rig.trail->FixedDeltaTime();
        int updates = 0;
        // The handler refers to the local counter, so the rig is destroyed before the counter goes
        // out of scope.
        rig.trail->PointsUpdated += [&] { ++updates; };
        rig.trail->Prewarm();
        EXPECT_EQ(updates, c.updates) << c.steps << " fixed steps";
        rig.trail->simulate = false;
        rig.trail->Prewarm();
        EXPECT_EQ(updates, c.updates) << "nothing without simulate";
        GameObject::DestroyImmediate(rig.object.get());
    }
}

TEST(MeshTrail, SimulationMovesPointsByTheirDampedVelocity) {
    Rig rig;
    rig.trail->emit = false;
    rig.trail->simulate = true;
    rig.trail->damping = 0.5f;
    rig.trail->acceleration = {0, -10, 0};
    TrailPoint p = Live({0, 0, 0}, 5);
    p.velocity = {1, 0, 0};
    rig.trail->Points().Add(p);
    Time::set_fixedDeltaTime(0.02f);
    // Two fixed steps of 0.02 s fit into 0.05 s; the remaining 0.01 s moves nothing.
    Player::Step(3);  // 0.05 s: two fixed steps

    const float dt = 0.02f;
    // Damping of 0.5 leaves half the velocity after a full second, which is a factor of about
    // 0.986 for one step.
    const float keep = std::pow(0.5f, dt);
    Vector3 v{1, 0, 0}, at;
    for (int i = 0; i < 2; ++i) {
        // The order matters: acceleration first, then damping, then the move with the new
        // velocity. The first step gives a velocity of about (0.986, -0.197, 0) and moves the
        // point by (0.0197, -0.0039, 0).
        v = (v + Vector3(0, -10, 0) * dt) * keep;
        at += v * dt;
    }
    EXPECT_EQ(rig.Point(0).position, at);
    EXPECT_EQ(rig.Point(0).velocity, v);
}

TEST(MeshTrail, DisablingKeepsThePointsAndRemovesBothCameraHandlers) {
    auto& preCull = Camera::onPreCull();
    auto& pipeline = render::RenderPipelineManager::beginCameraRendering();
    // Other handlers may be registered already, so the checks compare against these counts and not
    // against zero.
    const size_t preCullBefore = preCull.size(), pipelineBefore = pipeline.size();
    Rig rig;
    EXPECT_EQ(preCull.size(), preCullBefore + 1);
    EXPECT_EQ(pipeline.size(), pipelineBefore + 1);
    // Kept across the disabling to show that the reference turns empty once the mesh is destroyed.
    Ref<engine::Mesh> mesh = rig.trail->Mesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name(), MeshTrail::TrailMeshName);
    EXPECT_TRUE(mesh->isDynamic());
    rig.trail->Points().Add(Live({0, 0, 0}, 5));
    rig.trail->Points().Add(Live({1, 0, 0}, 5));

    rig.trail->set_enabled(false);
    EXPECT_EQ(preCull.size(), preCullBefore);
    EXPECT_EQ(pipeline.size(), pipelineBefore);
    EXPECT_FALSE(mesh) << "destroyed at once";
    EXPECT_EQ(rig.Count(), 2);

    rig.trail->set_enabled(true);
    EXPECT_EQ(preCull.size(), preCullBefore + 1);
    EXPECT_EQ(pipeline.size(), pipelineBefore + 1);
    EXPECT_TRUE(rig.trail->Mesh()) << "a new mesh";
    // Destroying the object while the trail is enabled must remove the handlers just as disabling
    // does.
    GameObject::DestroyImmediate(rig.object.get());
    EXPECT_EQ(preCull.size(), preCullBefore);
    EXPECT_EQ(pipeline.size(), pipelineBefore);
}

TEST(MeshTrail, TheTrailSwitchStartsStopsAndClearsARecordingTrail) {
    Rig rig;
    auto trailSwitch = rig.object->AddComponent<orvane::TrailSwitch>();
    trailSwitch->Trail = rig.trail;
    trailSwitch->Disable();
    // Emission is off through both the switch and the trail, so the five frames must leave the
    // list empty.
    rig.trail->emit = false;
    Player::Step(5);
    EXPECT_EQ(rig.Count(), 0);

    trailSwitch->Enable(false);
    for (int i = 0; i < 6; ++i) {
        rig.MoveTo({0.2f * static_cast<float>(i), 0, 0});
        Player::Step();
    }
    const int recorded = rig.Count();
    EXPECT_GT(recorded, 1);
    trailSwitch->StopEmitting();
    // The jump shows that a stopped trail neither adds a point nor drags its head along.
    rig.MoveTo({9, 0, 0});
    Player::Step();
    EXPECT_TRUE(rig.Point(rig.Count() - 1).frozen);
    EXPECT_EQ(rig.Count(), recorded);

    trailSwitch->Restart();  // emits again from a cleared list
    EXPECT_EQ(rig.Count(), 0);
    Player::Step();
    ASSERT_EQ(rig.Count(), 1) << "the running timer lets the first point come at once";
    // The path length starts from zero again, because the cleared list has no earlier point to
    // count on from.
    EXPECT_FLOAT_EQ(rig.Point(0).distance, 0.0f);
    EXPECT_EQ(rig.Point(0).position, Vector3(9, 0, 0));
}

}  // namespace mesh_trail_test
