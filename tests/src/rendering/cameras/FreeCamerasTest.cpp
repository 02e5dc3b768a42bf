/*
 * Checks a free-flying camera, a first-person mover and a follower that keeps its offset from the
 * main camera. Input goes through virtual devices and takes effect on the next engine step, so the
 * tests queue it, step and then compare. The flying camera holds two poses: input changes the
 * target pose, and the smoothed pose closes in on it and drives the transform, so the tests read
 * whichever one they are about.
 */
#include "rendering/cameras/FreeCameras.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Cursor.h"
#include "engine/physics/CharacterController.h"
#include "engine/rendering/Camera.h"
#include "src/rendering/cameras/CameraDevices.h"

namespace orvane {
namespace free_cameras_test {

using namespace engine;
using camera_devices::CameraDevices;
using inputsys::Key;

struct FlyScene {
    // Must stay above the next member, whose initializer adds a component to this object.
    Ref<GameObject> go = GameObject::Create("FlyCamera");
    Ref<FreeFlyCamera> fly = go->AddComponent<FreeFlyCamera>();
    ~FlyScene() { Object::DestroyImmediate(go.get()); }
};

TEST(FreeFlyCamera, StepsAtTwoToTheBoostAndTenTimesThatWithShift) {
    Player::SetFrameStep(0.02);
    CameraDevices devices;
    FlyScene scene;
    Player::Step();
    // 2 to the power 3.5 is about 11.31, so a frame of 0.02 s moves about 0.226 units, and about
    // 2.26 with Shift.
    const float factor = std::pow(2.0f, 3.5f);
    devices.Press(Key::W);
    Player::Step();
    EXPECT_FLOAT_EQ(scene.fly->boost, 3.5f) << "no boost input";
    EXPECT_NEAR(scene.fly->targetPose.z, 0.02f * factor, 1e-5f);
    // W stays down, so the distance flown so far has to be subtracted to measure the Shift frame
    // alone.
    const float before = scene.fly->targetPose.z;
    devices.Press(Key::LeftShift);
    Player::Step();
    EXPECT_NEAR(scene.fly->targetPose.z - before, 0.02f * factor * 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(scene.fly->targetPose.x, 0.0f);
    EXPECT_FLOAT_EQ(scene.fly->targetPose.yaw, 0.0f) << "no rotation without the right button";
}

TEST(FreeFlyCamera, TheSmoothedPoseCoversNinetyNinePercentWithinTheLerpTime) {
    Player::SetFrameStep(0.02);
    CameraDevices devices;
    FlyScene scene;
    Player::Step();
    // Writing the target directly leaves smoothing as the sole cause of motion. After 0.2 s one
    // percent of the 100 units is still open, hence 99.
    scene.fly->targetPose.x = 100.0f;
    Player::Step(10);  // 0.2 s, the position lerp time
    EXPECT_NEAR(scene.fly->smoothedPose.x, 99.0f, 0.01f);
    EXPECT_NEAR(scene.go->transform()->position().x, 99.0f, 0.01f);
}

TEST(FreeFlyCamera, TheRightButtonTurnsTheViewAndLocksTheCursorAndEscapeAsksToQuit) {
    Player::SetFrameStep(0.02);
    CameraDevices devices;
    FlyScene scene;
    int quitAsks = 0;
    const auto handler = Application::wantsToQuit().Add([&quitAsks] {
        ++quitAsks;
        return false;  // refused, so the run goes on
    });
    Player::Step();
    devices.mouse->rightButton().Press();
    // The scaled motion of 3 is multiplied by the 2.5 of the curve's last key, which gives a yaw
    // of 7.5.
    devices.MoveMouse({100, 0});
    Player::Step();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    // d.x = 100 × 0.5 × 0.1 × 0.01 × 60 = 3, beyond the curve's last key (2.5).
    EXPECT_NEAR(scene.fly->targetPose.yaw, 7.5f, 1e-4f);
    // Hidden by hand, so that finding it visible afterwards proves that the release shows it.
    Cursor::set_visible(false);
    devices.mouse->rightButton().Release();
    Player::Step();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(quitAsks, 0);
    devices.Press(Key::Escape);
    Player::Step();
    EXPECT_GE(quitAsks, 1);
    // The handler captures a local by reference and must be gone before the test returns. The
    // checks above are non-fatal, so this line is reached even when one fails.
    Application::wantsToQuit().Remove(handler);
}

TEST(FirstPersonMover, MovesOnlyOnceEnabledAndKeepsThePitchWithinNinetyDegrees) {
    Player::SetFrameStep(0.02);
    CameraDevices devices;
    auto go = GameObject::Create("Viewer");
    go->AddComponent<CharacterController>();
    auto view = GameObject::Create("View");
    view->transform()->SetParent(go->transform().get(), false);
    auto mover = go->AddComponent<FirstPersonMover>();
    mover->viewTransform = view->transform();
    Player::Step();
    EXPECT_FALSE(mover->inputEnabled) << "off after start";
    devices.Press(Key::D);
    devices.MoveMouse({50, 0});
    Player::Step();
    EXPECT_EQ(go->transform()->position(), Vector3::zero());
    EXPECT_FLOAT_EQ(go->transform()->eulerAngles().y, 0.0f);

    // D is still held from before, so the first enabled frame moves the viewer without a new key
    // press.
    mover->inputEnabled = true;
    Player::Step();
    EXPECT_GT(go->transform()->position().x, 0.0f);
    for (const float mouseY : {-5000.0f, 5000.0f}) {
        for (int frame = 0; frame < 3; ++frame) {
            devices.MoveMouse({0, mouseY});
            Player::Step();
            EXPECT_LE(std::abs(mover->pitch), 90.0f);
        }
        EXPECT_FLOAT_EQ(mover->pitch, mouseY < 0 ? 90.0f : -90.0f);
    }
    // The view is a child of this object and is destroyed with it.
    Object::DestroyImmediate(go.get());
}

TEST(CameraOffsetFollower, FactorOneKeepsTheOffsetAndZeroOnlyTurns) {
    auto camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    auto cam = camGo->AddComponent<Camera>();
    for (const float factor : {1.0f, 0.0f}) {
        // The previous round moved and turned the camera, so both are reset before the new
        // follower takes its offset.
        camGo->transform()->set_position(Vector3::zero());
        camGo->transform()->set_rotation(Quaternion::identity());
        auto go = GameObject::Create("Follower");
        go->transform()->set_position({0, 2, -3});
        auto follower = go->AddComponent<CameraOffsetFollower>();  // takes the main camera
        follower->followFactor = factor;
        // This frame lets the follower take its offset of (0, 2, -3) while the camera is still at
        // the origin.
        Player::Step();
        EXPECT_EQ(follower->followedCamera.get(), cam.get());
        camGo->transform()->set_position({4, 1, 0});
        camGo->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
        Player::Step();
        // With factor 1 the offset is added to the camera's (4, 1, 0), giving (4, 3, -3). The
        // camera's quarter turn doesn't rotate the offset; it changes only the follower's
        // rotation.
        const Vector3 want = factor == 1.0f ? Vector3(4, 3, -3) : Vector3(0, 2, -3);
        EXPECT_LT(Vector3::Distance(go->transform()->position(), want), 1e-5f) << factor;
        EXPECT_NEAR(Quaternion::Angle(go->transform()->rotation(), camGo->transform()->rotation()), 0.0f, 1e-3f);
        Object::DestroyImmediate(go.get());
    }
    Object::DestroyImmediate(camGo.get());
}

}  // namespace free_cameras_test
}  // namespace orvane
