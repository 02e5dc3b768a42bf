#include <gtest/gtest.h>

#include "src/motor/samples/SamplesFixture.h"

#include "motor/samples/walkers/MouseLookRig.h"

#include "engine/core/Cursor.h"

#include <cmath>

using namespace samplestest;

namespace {

// Pitch in degrees of a rotation about x (twice the angle of x over w).
float PitchOf(const Quaternion& q) { return 2.0f * Mathf::Rad2Deg * std::atan2(q.x, q.w); }

bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A motor character with a camera child and the look rig, bound.
struct LookScene {
    Walker<> walker{Vector3::zero(), false};
    Ref<Transform> camera;
    Ref<MouseLookRig> rig;

    explicit LookScene(const Quaternion& cameraRotation = Quaternion::identity()) {
        auto cam = GameObject::Create("Camera");
        camera = cam->transform();
        camera->SetParent(walker.go->transform().get(), false);
        camera->set_localRotation(cameraRotation);
        rig = walker.go->AddComponent<MouseLookRig>();
        rig->Bind(*walker.go->transform(), *camera);
    }
    void Look() { rig->ApplyLook(*walker.motor, *camera); }
};

}  // namespace

TEST(MouseLookRig, TheDefaultClampHoldsThePitchAtNinetyDegreesUpAndDown) {
    UseFixedSteps();
    Devices devices;
    LookScene scene;
    struct Case {
        float mouseY;  // per frame; the pitch is a tenth of it × SensitivityY 2, in degrees
        float heldAt;
    };
    for (const Case c : {Case{500.0f, -90.0f}, Case{-300.0f, 90.0f}}) {
        for (int frame = 0; frame < 4; ++frame) {
            devices.MoveMouse({0, c.mouseY});
            Player::Step();
            scene.Look();
            ASSERT_TRUE(Finite(scene.camera->localRotation()));
            EXPECT_GE(PitchOf(scene.camera->localRotation()), -90.001f);
            EXPECT_LE(PitchOf(scene.camera->localRotation()), 90.001f);
        }
        EXPECT_NEAR(PitchOf(scene.camera->localRotation()), c.heldAt, 1e-3f);
        EXPECT_NEAR(PitchOf(scene.rig->CameraTarget()), c.heldAt, 1e-3f);
        // Pitching up (negative about x) turns the view towards the sky.
        EXPECT_NEAR(scene.camera->forward().y, c.heldAt < 0 ? 1.0f : -1.0f, 1e-4f);
    }
    // Yaw turns the body by the horizontal axis × SensitivityX (applied at the next physics step).
    devices.MoveMouse({150, 0});
    Player::Step();
    scene.Look();
    Player::Step();
    EXPECT_NEAR(scene.walker.body->rotation().eulerAngles().y, 30.0f, 1e-3f);
}

// The pitch is no longer read by dividing by w: a half turn (w = 0) keeps finite rotations.
TEST(MouseLookRig, AHalfTurnedCameraTargetKeepsFiniteRotations) {
    UseFixedSteps();
    Devices devices;
    LookScene scene(Quaternion::Euler(0, 180, 0));
    for (int frame = 0; frame < 3; ++frame) {
        devices.MoveMouse({40, 200});
        Player::Step();
        scene.Look();
        ASSERT_TRUE(Finite(scene.camera->localRotation()));
        ASSERT_TRUE(Finite(scene.rig->CameraTarget()));
    }
    const MouseLookRig& rig = *scene.rig;
    struct Case {
        Quaternion in;
        Quaternion out;
    };
    for (const Case& c : {Case{Quaternion(1, 0, 0, 0), Quaternion::Euler(90, 0, 0)},  // pitch 180, held at 90
                          Case{Quaternion(0, 1, 0, 0), Quaternion(0, 1, 0, 0)},
                          Case{Quaternion::Euler(-120, 0, 0), Quaternion::Euler(-90, 0, 0)},
                          Case{Quaternion(0, 0, 0, -1), Quaternion::identity()},  // -q is q
                          Case{Quaternion::Euler(30, 0, 0), Quaternion::Euler(30, 0, 0)}}) {
        const Quaternion out = rig.ClampPitch(c.in);
        ASSERT_TRUE(Finite(out)) << c.in.ToString();
        EXPECT_EQ(out, c.out) << c.in.ToString() << " gave " << out.ToString();
        EXPECT_NEAR(Quaternion::Dot(out, out), 1.0f, 1e-5f);
    }
}

TEST(MouseLookRig, SmoothingFasterThanTheFrameReachesBothTargetsInOneUpdate) {
    UseFixedSteps();
    Devices devices;
    LookScene scene;
    scene.rig->SetSmooth(true);
    scene.rig->SetSmoothTime(100);  // × 0.02 s: past 1
    devices.MoveMouse({100, -100});
    Player::Step();
    scene.Look();
    Player::Step();
    EXPECT_EQ(scene.walker.body->rotation(), scene.rig->CharacterTarget());
    EXPECT_NEAR(scene.walker.body->rotation().eulerAngles().y, 20.0f, 1e-3f);
    EXPECT_EQ(scene.camera->localRotation(), scene.rig->CameraTarget());
    EXPECT_NEAR(PitchOf(scene.camera->localRotation()), 20.0f, 1e-3f);

    // A slow smoothing only goes part of the way.
    scene.rig->SetSmoothTime(5);
    devices.MoveMouse({0, -100});
    Player::Step();
    scene.Look();
    EXPECT_GT(PitchOf(scene.camera->localRotation()), 20.0f);
    EXPECT_LT(PitchOf(scene.rig->CameraTarget()) - PitchOf(scene.camera->localRotation()), 20.0f);

    // On a carrier spinning at half a turn per second the smoothed yaw follows it: 3.6 degrees a step.
    scene.rig->SetSmoothTime(100);
    RigidMoverBody& motor = *scene.walker.motor;
    motor.SetRotateWithCarrier(true);
    motor.SetIsOnCarrier(true);
    motor.SetGroundAngularVelocity(Vector3(0, Mathf::PI, 0));
    Player::Step();
    scene.Look();
    Player::Step();
    EXPECT_NEAR(scene.walker.body->rotation().eulerAngles().y, 23.6f, 1e-3f);
}

TEST(MouseLookRig, UnlockKeyAndClickReleasedInOneFrameLeaveTheCursorUnlocked) {
    Devices devices;
    LookScene scene;
    MouseLookRig& rig = *scene.rig;
    devices.Press(Key::Escape);
    devices.mouse->leftButton().Press();
    Player::Step();
    devices.Release(Key::Escape);
    devices.mouse->leftButton().Release();
    Player::Step();
    rig.RefreshCursor();
    EXPECT_FALSE(rig.IsCursorLocked());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());

    // A click released alone locks and hides it.
    devices.mouse->leftButton().Press();
    Player::Step();
    devices.mouse->leftButton().Release();
    Player::Step();
    rig.RefreshCursor();
    EXPECT_TRUE(rig.IsCursorLocked());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());

    // Not managing the cursor: refreshing changes nothing; switching the lock off frees it at once.
    rig.SetLockCursor(false);
    devices.Press(Key::Escape);
    Player::Step();
    devices.Release(Key::Escape);
    Player::Step();
    rig.RefreshCursor();
    EXPECT_TRUE(rig.IsCursorLocked());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    rig.SetCursorLock(false);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
}

TEST(MouseLookRig, SettersClampTheSettings) {
    LookScene scene;
    MouseLookRig& rig = *scene.rig;
    rig.SetSensitivityX(-1);
    rig.SetSmoothTime(-3);
    rig.SetMinPitch(-200);
    rig.SetMaxPitch(250);
    EXPECT_EQ(rig.SensitivityX(), 0.0f);
    EXPECT_EQ(rig.SmoothTime(), 0.0f);
    EXPECT_EQ(rig.MinPitch(), -180.0f);
    EXPECT_EQ(rig.MaxPitch(), 180.0f);
    EXPECT_EQ(rig.UnlockKey(), KeyCode::Escape);
    EXPECT_EQ(static_cast<int>(rig.UnlockKey()), 27);
}
