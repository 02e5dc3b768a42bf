/*
 * Runs two overlapping camera shakes against the noise component of a virtual camera and checks
 * the gains frame by frame. A shake sets the gains at once, and a timer sets them back to zero.
 */
#include "field/FieldCameraController.h"
#include "foundation/core/GlobalGameState.h"

#include "cine/CinemachineVirtualCamera.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using orvane::FieldCameraController;

TEST(FieldCameraController, AShakeRunsTheNoiseForItsFramesAndTheFirstTimerStopsIt) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    Player::SetFrameRate(60);
    auto object = GameObject::Create("Camera");
    auto vcam = object->AddComponent<cine::CinemachineVirtualCamera>();
    auto* noise = vcam->AddCinemachineComponent<cine::CinemachineBasicMultiChannelPerlin>();
    auto camera = object->AddComponent<FieldCameraController>();
    EXPECT_EQ(camera->Noise(), noise);
    EXPECT_FLOAT_EQ(noise->m_AmplitudeGain, 0.0f) << "silent after wake";

    // A shake of zero frames is ignored, however large its gains.
    camera->Shake(0, 5.0f, 5.0f);
    EXPECT_FLOAT_EQ(noise->m_AmplitudeGain, 0.0f);
    // Gains below 1 are raised to 1.
    camera->Shake(30, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(noise->m_AmplitudeGain, 1.0f);
    EXPECT_FLOAT_EQ(noise->m_FrequencyGain, 1.0f);
    Player::Step(10);
    camera->Shake(60, 4.0f, 3.0f);
    EXPECT_FLOAT_EQ(noise->m_AmplitudeGain, 4.0f);
    // 35 frames after the first shake its 30-frame timer has run out; the second shake would have
    // lasted until frame 70.
    Player::Step(25);
    EXPECT_FLOAT_EQ(noise->m_AmplitudeGain, 0.0f) << "the first shake's timer ended the noise";
    EXPECT_FLOAT_EQ(noise->m_FrequencyGain, 0.0f);
}

}  // namespace
