/*
 * Tests two ways of steering the motor: NavAgentDriver, which follows a navigation agent's path to
 * a clicked point, and ViewRelativeMover, which walks relative to its own facing with a look rig
 * and a camera. NavWalker and FirstPerson assemble the characters and can leave parts out, so the
 * same helpers serve the tests for missing pieces. Simulated mouse and keyboard input goes in,
 * Player::Step advances the frames, and the results are read from the body, the agent, the pivot
 * or the captured log. Parts must be attached before the driver that uses them, since it looks for
 * them as it is added.
 */
#include <gtest/gtest.h>

#include "samples/SamplesFixture.h"

#include "motor/samples/walkers/MouseLookRig.h"
#include "motor/NavAgentDriver.h"
#include "motor/ViewRelativeMover.h"

#include "engine/ai/NavMesh.h"
#include "engine/ai/NavMeshAgent.h"
#include "engine/rendering/Camera.h"

#include <vector>

using namespace samplestest;

namespace {

// The motor's floor and a navigation mesh on it: 40 × 40 m, its top at y = 0.
void MakeNavigableFloor() {
    MakeFloor();
    // A fatal assertion is allowed here because the helper returns void; a failure leaves only
    // this helper, and the calling test goes on.
    ASSERT_TRUE(NavMesh::Build({NavMeshBuildSource::Box(Vector3(0, -0.5f, 0), Vector3(40, 1, 40))}));
}

// A motor character driven by a NavAgentDriver (with its agent unless told otherwise).
struct NavWalker {
    Walker<> walker;
    Ref<NavMeshAgent> agent;
    Ref<NavAgentDriver> driver;
    // The walker is built without its usual MoverCore because NavAgentDriver takes that place.
    explicit NavWalker(const Vector3& at, bool withAgent = true) : walker(at, false, "NavWalker") {
        // The agent goes on before the driver; a driver added without one logs an error straight
        // away.
        if (withAgent) agent = walker.go->AddComponent<NavMeshAgent>();
        driver = walker.go->AddComponent<NavAgentDriver>();
    }
};

// A first-person character: motor, look rig, a pivot with the camera under it, and the mover.
struct FirstPerson {
    Walker<> walker;
    Ref<Transform> pivot;
    Ref<MouseLookRig> look;
    Ref<ViewRelativeMover> mover;
    explicit FirstPerson(const Quaternion& facing = Quaternion::identity(), bool withLook = true,
                         bool withPivot = true, bool withCamera = true)
        : walker(Vector3::zero(), false, "FirstPerson") {
        walker.go->transform()->set_rotation(facing);
        // The camera hangs under the pivot when there is one and directly under the character
        // otherwise, so leaving out the pivot does not also take away the camera.
        Transform* cameraParent = walker.go->transform().get();
        if (withPivot) {
            // Named by the mover's own constant, so that the path it searches for and the object
            // built here cannot drift apart.
            pivot = GameObject::Create(ViewRelativeMover::kPivotPath)->transform();
            pivot->SetParent(walker.go->transform(), false);
            cameraParent = pivot.get();
        }
        if (withCamera) {
            auto camera = GameObject::Create("Eyes");
            camera->AddComponent<Camera>();
            camera->transform()->SetParent(cameraParent, false);
            camera->transform()->set_localPosition(Vector3(0, 1.6f, 0));
        }
        // The mover comes last because it looks for the rig, the pivot and the camera on waking
        // and logs whichever is missing.
        if (withLook) look = walker.go->AddComponent<MouseLookRig>();
        mover = walker.go->AddComponent<ViewRelativeMover>();
    }
};

}  // namespace

TEST(NavAgentDriver, TheBrakingFactorFallsInsideTheBrakingDistanceToItsFloorAndThePathEndsAtTheStop) {
    UseFixedSteps();
    MakeNavigableFloor();
    struct Case {
        float distance;
        float factor;
    };
    // The factor is the remaining distance over a braking distance of 2: 1.5 / 2 = 0.75, and 3 / 2
    // is capped at 1. At 0.1 the ratio would be 0.05, so the floor of 0.1 applies and the
    // character can still creep forward.
    for (const Case c : {Case{1.5f, 0.75f}, Case{3.0f, 1.0f}, Case{0.1f, 0.1f}}) {
        NavWalker w(Vector3::zero());
        ASSERT_TRUE(w.agent->isOnNavMesh());
        EXPECT_FLOAT_EQ(w.driver->SpeedFactor(), 1.0f) << "no path yet";
        w.agent->set_isStopped(true);  // the agent stays where it is: the remaining distance is the distance
        ASSERT_TRUE(w.agent->SetDestination(Vector3(c.distance, 0, 0)));
        Player::Step();
        ASSERT_TRUE(w.agent->hasPath());
        EXPECT_NEAR(w.agent->remainingDistance(), c.distance, 1e-3f);
        EXPECT_NEAR(w.driver->SpeedFactor(), c.factor, 1e-3f) << c.distance;
        // The next physics step ends the path once it is within the stopping distance (1).
        Player::Step();
        EXPECT_EQ(w.agent->hasPath(), c.distance > 1.0f) << c.distance;
        if (c.distance <= 1.0f) {
            // With the path gone the factor returns to its neutral value, so a new path does not
            // start with the old braking.
            EXPECT_FLOAT_EQ(w.driver->SpeedFactor(), 1.0f);
        }
        EXPECT_EQ(w.driver->MoveInput(), Vector3::zero()) << "a stopped agent wants no velocity";
        Object::DestroyImmediate(w.walker.go.get());
    }
}

// The agent's desired velocity is already in units per second: the driver scales it back to the
// unit range before the motor step multiplies by MaxSpeed, so the character walks at MaxSpeed.
TEST(NavAgentDriver, WalksToAClickedPointAtMaxSpeedAndStopsAtTheStoppingDistance) {
    UseFixedSteps();
    Devices devices;
    MakeNavigableFloor();
    auto eye = GameObject::Create("MainCamera");
    eye->set_tag("MainCamera");
    eye->AddComponent<Camera>();
    // The camera looks straight down from above (4, 0, 0), so the centre of the screen maps to
    // that point on the floor.
    eye->transform()->SetPositionAndRotation(Vector3(4, 20, 0), Quaternion::Euler(90, 0, 0));
    NavWalker w(Vector3(-4, 0, 0));
    // A click at the screen's centre: the point of the floor under the camera.
    devices.mouse->WarpCursorPosition({Screen::width() / 2.0f, Screen::height() / 2.0f});
    devices.mouse->leftButton().Press();
    Player::Step();
    devices.mouse->leftButton().Release();
    EXPECT_NEAR(w.agent->destination().x, 4.0f, 1e-2f);
    EXPECT_NEAR(w.agent->destination().z, 0.0f, 1e-2f);

    float fastest = 0;
    // Remembers that a path has existed. Without it the loop would stop in an early frame where
    // the path is not there yet, mistaking that for arrival.
    bool moving = false;
    int frames = 0;
    for (; frames < 300; ++frames) {
        Player::Step();
        Vector3 v = w.walker.Velocity();
        // Only the horizontal speed is compared with MaxSpeed, so small vertical corrections on
        // the ground must not count.
        v.y = 0;
        fastest = std::max(fastest, v.magnitude());
        moving = moving || w.agent->hasPath();
        if (moving && !w.agent->hasPath()) break;
    }
    ASSERT_LT(frames, 300) << "the path was never finished";
    EXPECT_NEAR(fastest, w.driver->MaxSpeed(), 0.05f);
    EXPECT_EQ(w.driver->MoveInput(), Vector3::zero());
    // The path ends while the body is still moving; these 0.8 s let it brake to rest before the
    // distance is measured.
    Player::Step(40);
    const float left = Vector3::Distance(Vector3(w.walker.Position().x, 0, w.walker.Position().z), Vector3(4, 0, 0));
    EXPECT_NEAR(left, 1.0f, 0.25f) << "it stops about the stopping distance short";
    EXPECT_NEAR(w.walker.Velocity().magnitude(), 0.0f, 1e-3f);
    EXPECT_GT(Vector3::Dot(w.walker.go->transform()->forward(), Vector3::right()), 0.99f) << "it turned to walk";
    // The agent follows the body and moves nothing itself.
    EXPECT_FALSE(w.agent->updatePosition());
    EXPECT_NEAR(w.agent->nextPosition().x, w.walker.Position().x, 0.05f);
    EXPECT_FLOAT_EQ(w.agent->speed(), w.driver->MaxSpeed());
}

TEST(NavAgentDriver, WithoutAnAgentItLogsOnceAndStands) {
    UseFixedSteps();
    Devices devices;
    // Emptied before the walker is built, because the count of exactly one error below includes
    // the one logged during construction.
    Debug::ClearCaptured();
    MakeNavigableFloor();
    NavWalker w(Vector3::zero(), false);
    EXPECT_TRUE(Debug::Contains(LogType::Error, std::string(NavAgentDriver::kNoAgentMessage) + "NavWalker"));
    const auto exceptions = Player::exceptionsCaught();
    // A click would normally set a destination, so this takes the driver through the path where it
    // needs the agent it does not have.
    devices.mouse->leftButton().Press();
    Player::Step(10);
    EXPECT_EQ(Player::exceptionsCaught(), exceptions) << "no failure in the frames that follow";
    EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
    EXPECT_FLOAT_EQ(w.driver->SpeedFactor(), 1.0f);
    EXPECT_EQ(w.driver->MoveInput(), Vector3::zero());
}

TEST(NavAgentDriver, SettersClampAndReachTheAgent) {
    MakeNavigableFloor();
    NavWalker w(Vector3::zero());
    EXPECT_TRUE(w.agent->autoBraking());
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 1.0f);
    w.driver->SetBrakingDistance(0);
    // Zero is raised to a tiny positive length, which keeps the ratio of remaining to braking
    // distance defined.
    EXPECT_FLOAT_EQ(w.driver->BrakingDistance(), 0.0001f);
    w.driver->SetStoppingDistance(-2);
    EXPECT_FLOAT_EQ(w.driver->StoppingDistance(), 0.0f);
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 0.0f);
    w.driver->SetAutoBraking(false);
    EXPECT_FALSE(w.agent->autoBraking());
    EXPECT_EQ(w.driver->GroundMask().value, 1) << "layer 0 only";
}

TEST(ViewRelativeMover, SpeedFollowsTheInputsDirectionAndTheRunButton) {
    UseFixedSteps();
    Devices devices;
    MakeFloor();
    FirstPerson fp;
    struct Case {
        std::vector<Key> keys;
        float speed;
    };
    // Forward is 5, sideways 4 and backward 3. Any forward or backward part decides over the
    // sideways one, so D with W gives 5 and A with S gives 3. The run button doubles the result: 3
    // × 2 = 6 and 5 × 2 = 10. Without input the forward speed stands.
    for (const Case& c : {Case{{}, 5.0f}, Case{{Key::D}, 4.0f}, Case{{Key::D, Key::W}, 5.0f},
                          Case{{Key::A, Key::S}, 3.0f}, Case{{Key::S, Key::LeftShift}, 6.0f},
                          Case{{Key::W, Key::LeftShift}, 10.0f}}) {
        for (Key k : c.keys) devices.Press(k);
        Player::Step(2);  // read in one frame's update, used in the next physics step
        EXPECT_FLOAT_EQ(fp.mover->MaxSpeed(), c.speed) << c.keys.size();
        for (Key k : c.keys) devices.Release(k);
        // A frame with the keys up, so that one case's input does not leak into the next.
        Player::Step();
    }
    // A multiplier below 1 would make running slower than walking, so it is raised to 1; a
    // negative backward speed becomes 0.
    fp.mover->SetRunMultiplier(0.5f);
    EXPECT_FLOAT_EQ(fp.mover->RunMultiplier(), 1.0f);
    fp.mover->SetBackwardSpeed(-1);
    EXPECT_FLOAT_EQ(fp.mover->BackwardSpeed(), 0.0f);
}

TEST(ViewRelativeMover, WalksRelativeToItsFacing) {
    UseFixedSteps();
    Devices devices;
    MakeFloor();
    FirstPerson fp(Quaternion::Euler(0, 90, 0));
    devices.Press(Key::W);
    Player::Step(20);
    EXPECT_NEAR(fp.walker.Velocity().x, 5.0f, 1e-2f) << "forward is the facing, +x";
    EXPECT_NEAR(fp.walker.Velocity().z, 0.0f, 1e-2f);
    EXPECT_NEAR(fp.walker.body->rotation().eulerAngles().y, 90.0f, 1e-2f) << "it does not turn towards the input";
}

TEST(ViewRelativeMover, CrouchingSquashesThePivotToTheHeightRatioWithinATenthOfASecond) {
    UseFixedSteps();
    Devices devices;
    MakeFloor();
    FirstPerson fp;
    devices.Press(Key::C);
    // The wait must end on the very frame that crouched, because the exact scales below are
    // counted from it.
    int frames = 0;
    while (!fp.mover->IsCrouched() && frames++ < 5) Player::Step();
    ASSERT_TRUE(fp.mover->IsCrouched());
    // The frame that crouched moved the pivot by 5 × 0.02 already: four more reach the ratio 1 / 2.
    EXPECT_NEAR(fp.pivot->localScale().y, 0.9f, 1e-5f);
    // Three more frames at 0.1 each bring the scale from 0.9 to 0.6, still above the target; the
    // next one lands on 0.5.
    Player::Step(3);
    EXPECT_GT(fp.pivot->localScale().y, 0.5f);
    Player::Step();
    EXPECT_NEAR(fp.pivot->localScale().y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(fp.pivot->localScale().x, 1.0f);
    // Further frames must not carry the scale past the ratio.
    Player::Step(5);
    EXPECT_NEAR(fp.pivot->localScale().y, 0.5f, 1e-5f);

    devices.Release(Key::C);
    // Growing from 0.5 back to 1 takes five frames at 0.1; the other two cover reading the release
    // and standing up.
    Player::Step(7);
    EXPECT_FALSE(fp.mover->IsCrouched());
    EXPECT_NEAR(fp.pivot->localScale().y, 1.0f, 1e-5f);
}

TEST(ViewRelativeMover, TurnsBodyAndCameraThroughItsLookRig) {
    UseFixedSteps();
    Devices devices;
    MakeFloor();
    FirstPerson fp;
    ASSERT_TRUE(fp.mover->CameraTransform());
    EXPECT_EQ(fp.mover->Look(), fp.look);
    devices.MoveMouse({100, 50});
    Player::Step(2);
    EXPECT_NEAR(fp.walker.body->rotation().eulerAngles().y, 20.0f, 1e-3f);
    // Both axes turn 0.2 degrees per unit of mouse movement: 100 gives 20 of yaw on the body and
    // 50 gives 10 of pitch on the camera. Up is a negative pitch, and -10 reads as 350 because the
    // angles are reported from 0 to 360.
    EXPECT_NEAR(fp.mover->CameraTransform()->localRotation().eulerAngles().x, 350.0f, 1e-3f) << "10 degrees up";
}

// A mover whose wake stopped at a missing piece logs it once and neither looks nor scales later.
TEST(ViewRelativeMover, AMissingPieceIsLoggedOnWakeAndLaterFramesRunWithoutIt) {
    UseFixedSteps();
    Devices devices;
    MakeFloor();
    struct Case {
        bool look, pivot, camera;
        const char* message;
    };
    for (const Case& c : {Case{false, true, true, ViewRelativeMover::kNoLookMessage},
                          Case{true, false, true, ViewRelativeMover::kNoPivotMessage},
                          Case{true, true, false, ViewRelativeMover::kNoCameraMessage}}) {
        // Cleared for every case, since each one expects exactly one error of its own.
        Debug::ClearCaptured();
        FirstPerson fp(Quaternion::identity(), c.look, c.pivot, c.camera);
        EXPECT_TRUE(Debug::Contains(LogType::Error, std::string(c.message) + "FirstPerson"));
        const auto exceptions = Player::exceptionsCaught();
        // Crouching would scale the pivot and the mouse would turn the camera, so together they
        // exercise the later frames that depend on the missing pieces.
        devices.Press(Key::C);
        devices.MoveMouse({50, 50});
        Player::Step(5);
        EXPECT_EQ(Player::exceptionsCaught(), exceptions) << c.message;
        EXPECT_EQ(Debug::CountOf(LogType::Error), 1u) << c.message;
        devices.Release(Key::C);
        Player::Step();
        Object::DestroyImmediate(fp.walker.go.get());
    }
}
