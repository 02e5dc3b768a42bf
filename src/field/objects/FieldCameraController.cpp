/*
 * Controls the field's virtual camera: whom it follows, its shake, its view and one point of its
 * path. Awake publishes the controller as the camera service and remembers the first follow
 * target, to which Reattach, PauseFollow and ReturnFromDetachedAsync go back. Effects counted in
 * frames end through a timer, while moves and zooms are coroutines that advance once per frame.
 * Detach has to come before ReturnFromDetachedAsync, which starts from the position it stored.
 */
#include "field/objects/FieldCameraController.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "task/Waits.h"

#include <algorithm>

namespace orvane {

namespace {

// One frame at 60 frames per second; it turns frame counts into seconds.
constexpr float kFrameSeconds = 0.016666668f;

}  // namespace

void FieldCameraController::Awake() {
    GlobalGameState::SetCameraService(engine::Ref<FieldCameraController>(this));
    if (!VirtualCamera) VirtualCamera = GetComponent<cine::CinemachineVirtualCamera>();
    if (VirtualCamera) DefaultFollow = CurrentFollow();
    // The camera starts still, whatever gains its noise component was set up with.
    SetNoiseGains(0.0f, 0.0f);
}

// Null without a camera or a noise component. SetNoiseGains then does nothing and Shake starts no
// timer.
cine::CinemachineBasicMultiChannelPerlin* FieldCameraController::Noise() const {
    return VirtualCamera ? VirtualCamera->GetCinemachineComponent<cine::CinemachineBasicMultiChannelPerlin>() : nullptr;
}

void FieldCameraController::SetNoiseGains(float amplitude, float frequency) const {
    if (cine::CinemachineBasicMultiChannelPerlin* noise = Noise()) {
        noise->m_AmplitudeGain = amplitude;
        noise->m_FrequencyGain = frequency;
    }
}

engine::Ref<engine::Transform> FieldCameraController::CurrentFollow() const {
    return engine::Ref<engine::Transform>(VirtualCamera->Follow());
}

// Runs the action once after the given number of frames at 60 per second: 30 frames become about
// 0.5 seconds, whatever the real frame rate.
void FieldCameraController::StartFrameTimer(int32_t frames, std::function<void(FieldCameraController&)> action) {
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) throw engine::NullReferenceException("FieldCameraController: the run has no TimerManager.");
    std::shared_ptr<GameTimer> timer = timers->CreateTimer();
    // Without a timer nothing ends the effect automatically.
    if (!timer) return;
    engine::Ref<FieldCameraController> self(this);
    timer->Start(static_cast<float>(frames) * kFrameSeconds);
    timer->Completed.Add([self, action = std::move(action)](GameTimer& ended, const std::any&) {
        // The controller may be gone by the time the timer ends. The timer is removed from the
        // manager either way.
        if (self) action(*self);
        if (std::shared_ptr<TimerManager> manager = GlobalGameState::Timers()) manager->Remove(ended);
    });
}

void FieldCameraController::Shake(int32_t frames, float amplitude, float frequency) {
    // A negative count would never end: it shakes no more than 0 does.
    if (frames <= 0 || !Noise()) return;
    // Gains below 1 are raised to 1, so an amplitude of 0.3 shakes as strongly as 1.
    SetNoiseGains(std::max(amplitude, 1.0f), std::max(frequency, 1.0f));
    StartFrameTimer(frames, [](FieldCameraController& camera) { camera.SetNoiseGains(0.0f, 0.0f); });
}

void FieldCameraController::StopShake() { SetNoiseGains(0.0f, 0.0f); }

void FieldCameraController::Detach() {
    const auto follow = CurrentFollow();
    // Read before the follow is cleared, as the position comes from the followed transform. The
    // camera must be following something here.
    DetachedPosition = follow->position();
    VirtualCamera->SetFollow(nullptr);
}

void FieldCameraController::Reattach() { VirtualCamera->SetFollow(DefaultFollow.get()); }

void FieldCameraController::PauseFollow(int32_t frames) {
    if (frames <= 0) return;
    VirtualCamera->SetFollow(nullptr);
    StartFrameTimer(frames, [](FieldCameraController& camera) {
        if (camera.VirtualCamera) camera.VirtualCamera->SetFollow(camera.DefaultFollow.get());
    });
}

void FieldCameraController::FollowObject(const engine::Ref<engine::GameObject>& target) {
    VirtualCamera->SetFollow(target->transform().get());
}

// Moves the transform the camera currently follows, not the camera, so a follow target must be set
// beforehand. Both ends are read again each frame, so a moving destination is tracked. A duration
// of 0 skips the loop and switches to the destination at once.
task::Task<void> FieldCameraController::MoveFollowAsync(engine::Ref<engine::Transform> from,
                                                        engine::Ref<engine::Transform> to, float duration,
                                                        task::PlayerLoopTiming timing,
                                                        task::CancellationToken cancellation) {
    // The frame loop outlives no controller.
    const engine::Ref<FieldCameraController> self(this);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // The clamp stops a long last frame from overshooting: 1.1 seconds of a duration of 1
        // still give 1.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const engine::Vector3 start = from->position();
        CurrentFollow()->set_position(start + (to->position() - start) * t);
        co_await task::NextFrame(timing, cancellation);
        // The controller may have been destroyed during the wait, so no member may be touched
        // before this test.
        if (!self) co_return;
    }
    VirtualCamera->SetFollow(to.get());
}

task::Task<void> FieldCameraController::ReturnFromDetachedAsync(float duration, task::CancellationToken cancellation) {
    auto glide = engine::GameObject::Create(GlideTargetName);
    glide->transform()->set_position(DetachedPosition);
    // The temporary object must be the follow target before the move starts, because
    // MoveFollowAsync shifts whatever is followed; otherwise it would drag another object along.
    VirtualCamera->SetFollow(glide->transform().get());
    // An error of the move passes on and leaves the temporary object.
    co_await MoveFollowAsync(glide->transform(), DefaultFollow, duration, task::PlayerLoopTiming::Update,
                             std::move(cancellation));
    // By now a completed move has switched the camera to DefaultFollow, so nothing follows the
    // object any more.
    engine::Object::Destroy(glide.get());
}

void FieldCameraController::SetView(float fieldOfView, const engine::Vector3& eulerDegrees) {
    VirtualCamera->m_Lens.FieldOfView = fieldOfView;
    VirtualCamera->transform()->set_rotation(engine::Quaternion::Euler(eulerDegrees));
}

void FieldCameraController::TweenFieldOfView(float target, float duration) {
    // Nobody awaits the tween, and with the None token it cannot be cancelled from outside.
    TweenFieldOfViewAsync(target, duration, task::CancellationToken::None()).Forget();
}

task::Task<void> FieldCameraController::TweenFieldOfViewAsync(float target, float duration,
                                                              task::CancellationToken cancellation) {
    const engine::Ref<FieldCameraController> self(this);
    const float start = GetFieldOfView();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Going from 60 to 40 in 1 second, the view is at 55 after 0.25 seconds. The start value
        // is read once, so the change is even over time.
        VirtualCamera->m_Lens.FieldOfView = start + (target - start) * t;
        co_await task::NextFrame(task::PlayerLoopTiming::Update, cancellation);
        if (!self) co_return;
    }
    // Sets the exact target, also for a duration of 0, where the loop never runs.
    VirtualCamera->m_Lens.FieldOfView = target;
}

float FieldCameraController::GetFieldOfView() const { return VirtualCamera->m_Lens.FieldOfView; }

engine::Vector3 FieldCameraController::GetCameraPosition() const { return VirtualCamera->transform()->position(); }

void FieldCameraController::SetPathPointX(int32_t index, float x) {
    if (!Path || index < 0 || index >= static_cast<int32_t>(Path->m_Waypoints.size())) return;
    Path->m_Waypoints[static_cast<size_t>(index)].position.x = x;
    // The path caches its distances, which no longer fit once a waypoint has moved.
    Path->InvalidateDistanceCache();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldCameraController, FieldCameraController)
