#include "field/objects/FieldCameraController.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr float kFrameSeconds = 0.016666668f;

}  // namespace

void FieldCameraController::Awake() {
    GlobalGameState::SetCameraService(engine::Ref<FieldCameraController>(this));
    if (!VirtualCamera) VirtualCamera = GetComponent<cine::CinemachineVirtualCamera>();
    SetNoiseGains(0.0f, 0.0f);
}

cine::CinemachineBasicMultiChannelPerlin* FieldCameraController::Noise() const {
    return VirtualCamera ? VirtualCamera->GetCinemachineComponent<cine::CinemachineBasicMultiChannelPerlin>() : nullptr;
}

void FieldCameraController::SetNoiseGains(float amplitude, float frequency) const {
    if (cine::CinemachineBasicMultiChannelPerlin* noise = Noise()) {
        noise->m_AmplitudeGain = amplitude;
        noise->m_FrequencyGain = frequency;
    }
}

void FieldCameraController::Shake(int32_t frames, float amplitude, float frequency) {
    // A negative count would never end: it shakes no more than 0 does.
    if (frames <= 0) return;
    SetNoiseGains(std::max(amplitude, 1.0f), std::max(frequency, 1.0f));
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) throw engine::NullReferenceException("FieldCameraController: the run has no TimerManager.");
    std::shared_ptr<GameTimer> timer = timers->CreateTimer();
    engine::Ref<FieldCameraController> self(this);
    timer->Start(static_cast<float>(frames) * kFrameSeconds);
    timer->Completed.Add([self](GameTimer& ended, const std::any&) {
        if (self) self->SetNoiseGains(0.0f, 0.0f);
        if (std::shared_ptr<TimerManager> manager = GlobalGameState::Timers()) manager->Remove(ended);
    });
}

void FieldCameraController::SetPathPointX(int32_t index, float x) {
    if (!Path || index < 0 || index >= static_cast<int32_t>(Path->m_Waypoints.size())) return;
    Path->m_Waypoints[static_cast<size_t>(index)].position.x = x;
    Path->InvalidateDistanceCache();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldCameraController, FieldCameraController)
