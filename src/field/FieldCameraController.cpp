/*
 * Runs the scene camera's noise and dolly path. Waking publishes the controller, finds the noise
 * stage and silences it; Shake then raises the gains and leaves it to a timer to bring them back
 * to zero.
 */
#include "field/FieldCameraController.h"

#include "foundation/core/GlobalGameState.h"
#include "presentation/GameTimer.h"
#include "presentation/TimerManager.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace orvane {

void FieldCameraController::Awake() {
    GlobalGameState::SetCameraService(engine::Ref<FieldCameraController>(this));
    if (!VirtualCamera) VirtualCamera = GetComponent<cine::CinemachineVirtualCamera>();
    // The pointer is looked up once, here; Noise() hands it out only while VirtualCamera is live.
    noise_ = VirtualCamera ? VirtualCamera->GetCinemachineComponent<cine::CinemachineBasicMultiChannelPerlin>() : nullptr;
    SetNoiseGains(0.0f, 0.0f);
}

void FieldCameraController::SetNoiseGains(float amplitude, float frequency) const {
    if (auto* noise = Noise()) {
        noise->m_AmplitudeGain = amplitude;
        noise->m_FrequencyGain = frequency;
    }
}

void FieldCameraController::Shake(int32_t frames, float amplitude, float frequency) {
    if (frames <= 0) return;
    // Gains below 1 are raised to 1, so an amplitude of 0.3 shakes as 1.
    SetNoiseGains(std::max(amplitude, 1.0f), std::max(frequency, 1.0f));
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) return;
    std::shared_ptr<GameTimer> timer = timers->CreateTimer();
    // Frames are counted at 60 per second: 30 frames give about 0.5 seconds.
    timer->Start(static_cast<float>(frames) * 0.016666668f);  // starting clears the handlers
    // The timer can outlast the controller, so the handler holds a Ref and tests it.
    timer->Completed.Add([self = engine::Ref<FieldCameraController>(this)](GameTimer& done, const std::any&) {
        if (self) self->SetNoiseGains(0.0f, 0.0f);
        if (std::shared_ptr<TimerManager> manager = GlobalGameState::Timers()) manager->Remove(done);
    });
}

void FieldCameraController::SetPathPointX(int32_t index, float x) {
    if (!Path || index < 0 || index >= static_cast<int32_t>(Path->m_Waypoints.size())) return;
    Path->m_Waypoints[static_cast<size_t>(index)].position.x = x;
    // The path caches distances, which are stale once a waypoint has moved.
    Path->InvalidateDistanceCache();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldCameraController, FieldCameraController)
