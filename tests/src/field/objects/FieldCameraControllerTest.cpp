/*
 * Drives a camera controller through whole frames and reads the results off its virtual camera:
 * follow target, noise gains, lens and transform. The fixture fixes the rate at 60 frames a
 * second, so frame counts and seconds convert directly. It builds the camera object inactive and
 * sets the follow target before waking it, because the controller keeps the target it finds at
 * wake as the one that pauses, reattachments and glides return to.
 */
#include "field/objects/FieldCameraController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"

#include "cine/CinemachineVirtualCamera.h"
#include "engine/Engine.h"
#include "task/CancellationToken.h"

#include <gtest/gtest.h>

namespace orvane {
namespace field_camera_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;

// A virtual camera with a noise stage following the player's anchor, and its controller.
struct CameraRig : ::testing::Test {
    Ref<GameObject> anchor = GameObject::Create("Anchor");
    Ref<cine::CinemachineVirtualCamera> vcam;
    cine::CinemachineBasicMultiChannelPerlin* noise = nullptr;
    Ref<FieldCameraController> camera;

    void SetUp() override {
        Player::SetFrameRate(60);
        Player::Step();  // frame time is 1/60 s from here on
        anchor->transform()->set_position(Vector3(1, 2, 3));
        auto object = GameObject::Create("Camera");
        object->SetActive(false);
        vcam = object->AddComponent<cine::CinemachineVirtualCamera>();
        vcam->SetFollow(anchor->transform().get());
        noise = vcam->AddCinemachineComponent<cine::CinemachineBasicMultiChannelPerlin>();
        camera = object->AddComponent<FieldCameraController>();
        object->SetActive(true);
    }

    engine::Transform* Follow() const { return vcam->Follow(); }
};

TEST_F(CameraRig, StopShakeStillsTheNoiseAtOnceAndACameraWithoutNoiseIgnoresShakes) {
    ASSERT_EQ(camera->DefaultFollow.get(), anchor->transform().get()) << "the anchor followed at wake";
    camera->Shake(120, 3.0f, 2.0f);
    Player::Step(5);
    camera->StopShake();
    EXPECT_EQ(noise->m_AmplitudeGain, 0.0f);
    EXPECT_EQ(noise->m_FrequencyGain, 0.0f);

    vcam->DestroyCinemachineComponent<cine::CinemachineBasicMultiChannelPerlin>();
    ASSERT_EQ(camera->Noise(), nullptr);
    const size_t timers = GlobalGameState::Timers()->Timers().size();
    // With the noise stage gone, this shake must schedule nothing. The count is compared with one
    // taken just before, since the earlier shake may still hold a timer.
    camera->Shake(30, 2.0f, 2.0f);
    camera->StopShake();
    EXPECT_EQ(GlobalGameState::Timers()->Timers().size(), timers) << "no timer for a shake that cannot show";
    // 130 frames outlast the first shake's 120, so a callback it left behind would run by now and
    // meet the destroyed noise stage.
    Player::Step(130);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST_F(CameraRig, PauseFollowLeavesTheCameraStillForItsFramesThenFollowsTheAnchor) {
    // A pause of zero frames must not drop the target at all.
    camera->PauseFollow(0);
    EXPECT_EQ(Follow(), anchor->transform().get());
    camera->PauseFollow(60);
    EXPECT_EQ(Follow(), nullptr);
    // A pause of 60 frames still holds after 59 steps; the 60th restores the target and leaves no
    // timer in the list.
    Player::Step(59);
    EXPECT_EQ(Follow(), nullptr);
    Player::Step();
    EXPECT_EQ(Follow(), anchor->transform().get()) << "one second later";
    EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty());
}

TEST_F(CameraRig, DetachReattachAndFollowObjectSwitchTheTarget) {
    camera->Detach();
    EXPECT_EQ(Follow(), nullptr);
    EXPECT_EQ(camera->DetachedPosition, Vector3(1, 2, 3));
    auto other = GameObject::Create("Other");
    camera->FollowObject(other);
    EXPECT_EQ(Follow(), other->transform().get());
    // Reattach returns to the target kept at wake, even though another object was followed in
    // between.
    camera->Reattach();
    EXPECT_EQ(Follow(), anchor->transform().get());
}

TEST_F(CameraRig, AGlideBackEndsOnTheAnchorWithoutItsTemporaryObject) {
    camera->Detach();
    anchor->transform()->set_position(Vector3(11, 2, 3));  // the player moved on meanwhile
    // 0.5 s is 30 frames: 15 steps land inside the glide, and 35 in all pass its end. The start is
    // where the anchor stood at the detach, x = 1, and the goal is where it stands now, x = 11.
    auto glide = camera->ReturnFromDetachedAsync(0.5f, task::CancellationToken::None());
    auto temporary = GameObject::Find(FieldCameraController::GlideTargetName);
    ASSERT_TRUE(temporary);
    EXPECT_EQ(Follow(), temporary->transform().get());
    // The object is both the start and the one moved: each frame covers a growing share of what is left.
    Player::Step(15);
    EXPECT_GT(temporary->transform()->position().x, 1.0f);
    EXPECT_LT(temporary->transform()->position().x, 11.0f);
    EXPECT_EQ(Follow(), temporary->transform().get());
    Player::Step(20);
    EXPECT_TRUE(glide.IsCompleted());
    EXPECT_EQ(glide.Status(), task::TaskStatus::Succeeded);
    EXPECT_EQ(Follow(), anchor->transform().get());
    EXPECT_FALSE(GameObject::Find(FieldCameraController::GlideTargetName));
}

TEST_F(CameraRig, ACancelledGlideEndsCancelledAndKeepsItsObject) {
    camera->Detach();
    task::CancellationTokenSource source;
    // One second is 60 frames, so cancelling after 5 catches the glide midway. Removing the
    // temporary object belongs to the normal ending, so after a cancel it is still in the scene.
    auto glide = camera->ReturnFromDetachedAsync(1.0f, source.Token());
    Player::Step(5);
    source.Cancel();
    Player::Step(2);
    EXPECT_EQ(glide.Status(), task::TaskStatus::Canceled);
    EXPECT_TRUE(GameObject::Find(FieldCameraController::GlideTargetName));
}

TEST_F(CameraRig, TheLensAndViewChangeAtOnceOrOverTheTween) {
    camera->TweenFieldOfView(40.0f, 0.0f);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40.0f) << "a tween over 0 s sets the target at once";
    camera->TweenFieldOfView(60.0f, 0.5f);
    // 15 of 30 frames is halfway from 40 to 60, hence 50. One frame moves about 0.67 degrees, so
    // the tolerance of 1 allows for a frame's difference. The next 20 steps pass the end, where
    // the value must equal the target.
    Player::Step(15);
    EXPECT_NEAR(camera->GetFieldOfView(), 50.0f, 1.0f);
    Player::Step(20);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 60.0f);

    camera->SetView(30.0f, Vector3(10, 90, 0));
    EXPECT_FLOAT_EQ(vcam->m_Lens.FieldOfView, 30.0f);
    EXPECT_NEAR(vcam->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(vcam->transform()->eulerAngles().x, 10.0f, 1e-3f);
    // The position comes from the virtual camera's own transform at the time of the call, so a
    // direct move shows without a frame passing.
    vcam->transform()->set_position(Vector3(4, 5, 6));
    EXPECT_EQ(camera->GetCameraPosition(), Vector3(4, 5, 6));
}

}  // namespace field_camera_test
}  // namespace orvane
