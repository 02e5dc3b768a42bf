/*
 * Steps small camera and rendering components through fixed frames of 0.02 s and compares their
 * transforms, angles or published shader value with figures worked out by hand. Each component
 * does its work inside Player::Step, so a test first sets the transform, the tuning and any input,
 * then steps, then reads. Damped values are checked after one frame for the rate, or after many
 * for where they settle.
 */
#include <gtest/gtest.h>

#include "SamplesFixture.h"

#include "motor/samples/cameras/FollowCamera.h"
#include "motor/samples/walkers/MouseLookRig.h"
#include "motor/samples/cameras/PointerLookRotator.h"
#include "motor/samples/rendering/ShaderForwardPublisher.h"

#include "engine/rendering/Shader.h"

using namespace samplestest;

namespace {

struct Follow {
    Ref<Transform> target;
    Ref<FollowCamera> camera;
    Follow(float cameraYaw, float targetYaw) {
        target = GameObject::Create("Target")->transform();
        target->set_rotation(Quaternion::Euler(0, targetYaw, 0));
        camera = GameObject::Create("Camera")->AddComponent<FollowCamera>();
        // Starts 5 above and 10 behind a target at the origin, which is the height and distance
        // the camera aims for; tests that need a height error move it afterwards.
        camera->transform()->SetPositionAndRotation(Vector3(0, 5, -10), Quaternion::Euler(0, cameraYaw, 0));
        camera->Target = target;
    }
    float Yaw() const { return camera->transform()->eulerAngles().y; }
};

}  // namespace

TEST(FollowCamera, WithoutDampingKeepsItsYawAndHeightAndTurnsTheShortWay) {
    UseFixedSteps();
    {
        Follow f(30, 90);
        f.camera->transform()->set_position(Vector3(0, 3, -10));
        Player::Step(20);
        EXPECT_NEAR(f.Yaw(), 30.0f, 1e-3f) << "rotation damping 0: the yaw never follows";
        EXPECT_NEAR(f.camera->transform()->position().y, 3.0f, 1e-5f) << "height damping 0";
        // The camera keeps its own yaw of 30, so it sits 10 behind along that direction, at about
        // x = -5 and z = -8.66, and not behind the target's yaw of 90.
        const Vector3 behind = Quaternion::Euler(0, 30, 0) * Vector3::forward() * -10.0f;
        EXPECT_NEAR(f.camera->transform()->position().x, behind.x, 1e-4f);
        EXPECT_NEAR(f.camera->transform()->position().z, behind.z, 1e-4f);
        EXPECT_NEAR(Vector3::Angle(f.camera->transform()->forward(), -f.camera->transform()->position()), 0.0f, 0.05f)
            << "looks at the target";
    }
    // Half the way per frame (25 × 0.02): from 350 towards 10 passes 0, not 180.
    Follow f(350, 10);
    f.camera->RotationDamping = 25;
    f.camera->HeightDamping = 25;
    f.camera->transform()->set_position(Vector3(0, 1, -10));
    Player::Step();
    // Compared through DeltaAngle because a yaw a hair below 0 reads as almost 360.
    EXPECT_NEAR(Mathf::DeltaAngle(f.Yaw(), 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(f.camera->transform()->position().y, 3.0f, 1e-4f) << "half way from 1 to the wanted 5";
    // Each frame halves what is left, so 30 more shrink the remaining 10 degrees to about 1e-8.
    Player::Step(30);
    EXPECT_NEAR(Mathf::DeltaAngle(f.Yaw(), 10.0f), 0.0f, 1e-3f);
}

TEST(PointerLookRotator, RelativeYawStopsAtHalfTheRangeAndPointerAnglesClampAtTheWindowsEdges) {
    UseFixedSteps();
    Devices devices;
    UseTouch();
    auto rotator = GameObject::Create("Head")->AddComponent<PointerLookRotator>();
    // Set before the first step, this becomes the base pose: the rotation expected below is the
    // looked-at angles applied on top of yaw 90.
    rotator->transform()->set_localRotation(Quaternion::Euler(0, 90, 0));
    // Short against the 20 steps, which last 0.4 s, so the followed angles have settled on the
    // target by the time they are read.
    rotator->DampingTime = 0.01f;
    for (const float push : {1.0f, -1.0f}) {
        VirtualInputHub::SetAxis(MouseLookRig::kYawAxis, push);
        VirtualInputHub::SetAxis(MouseLookRig::kPitchAxis, -push);
        Player::Step(20);
        EXPECT_FLOAT_EQ(rotator->TargetAngles().y, 35.0f * push);
        EXPECT_FLOAT_EQ(rotator->TargetAngles().x, -35.0f * push);
        EXPECT_NEAR(rotator->FollowAngles().y, 35.0f * push, 1e-3f);
        // The pitch is negated when applied: a target x of -35 turns the transform by +35 about x.
        const Quaternion expected = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(35.0f * push, 35.0f * push, 0);
        EXPECT_NEAR(Quaternion::Angle(rotator->transform()->localRotation(), expected), 0.0f, 0.01f);
    }
    rotator->Relative = false;
    struct Case {
        Vector2 pointer;
        float yaw, pitch;
    };
    // (960, 540) gives 0 on both axes, so it is the window's middle. The other two lie outside the
    // window and stop at its edges, 35 either way; without the clamp, x = 3000 would give far more
    // than 35.
    for (const Case c : {Case{{-400, 5000}, -35, 35}, Case{{960, 540}, 0, 0}, Case{{3000, -10}, 35, -35}}) {
        devices.mouse->WarpCursorPosition(c.pointer);
        Player::Step(20);
        EXPECT_NEAR(rotator->TargetAngles().y, c.yaw, 1e-4f) << c.pointer.ToString();
        EXPECT_NEAR(rotator->TargetAngles().x, c.pitch, 1e-4f) << c.pointer.ToString();
    }
}

TEST(ShaderForwardPublisher, PublishesTheForwardVectorWithWZero) {
    UseFixedSteps();
    auto publisher = GameObject::Create("Sun")->AddComponent<ShaderForwardPublisher>();
    publisher->transform()->set_rotation(Quaternion::Euler(30, 60, 0));
    Player::Step();
    const Vector3 f = publisher->transform()->forward();
    // A w of 0 marks a direction, which a translation in a matrix leaves unchanged.
    EXPECT_EQ(Shader::GetGlobalVector(ShaderForwardPublisher::kVectorName), Vector4(f.x, f.y, f.z, 0));
}
