#pragma once

#include "foundation/scene/ICameraService.h"

#include "cine/CinemachineComponentBase.h"
#include "cine/CinemachineSmoothPath.h"
#include "cine/CinemachineVirtualCamera.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "task/PlayerLoopTiming.h"

#include <cstdint>
#include <functional>

namespace orvane {

// The field scene's camera service: registers itself in the hub when it wakes, shakes the virtual
// camera's noise, detaches it from and re-attaches it to the anchor it followed at wake, glides its
// follow target, and changes its lens and dolly path. Frame counts assume 60 frames per second.
class FieldCameraController : public engine::MonoBehaviour, public ICameraService {
public:
    // The name of the temporary follow target of a glide back.
    static constexpr const char* GlideTargetName = "CameraGlideTarget";

    // The scene's virtual camera (the one on this object when not set).
    engine::Ref<cine::CinemachineVirtualCamera> VirtualCamera;
    // The transform the virtual camera followed at wake (the player anchor).
    engine::Ref<engine::Transform> DefaultFollow;
    // Where the follow target was when the camera was last detached.
    engine::Vector3 DetachedPosition;
    // The dolly track whose waypoints can be moved.
    engine::Ref<cine::CinemachineSmoothPath> Path;

    // Each shake runs its own timer; the first to end stills the noise. Without a noise stage the
    // shake operations do nothing.
    void Shake(int32_t frames, float amplitude, float frequency) override;
    void StopShake() override;
    void Detach() override;
    void Reattach() override;
    void PauseFollow(int32_t frames) override;
    task::Task<void> ReturnFromDetachedAsync(float duration, task::CancellationToken cancellation) override;
    void SetView(float fieldOfView, const engine::Vector3& eulerDegrees) override;
    void TweenFieldOfView(float target, float duration) override;
    void FollowObject(const engine::Ref<engine::GameObject>& target) override;
    engine::Vector3 GetCameraPosition() const override;
    float GetFieldOfView() const override;
    void SetPathPointX(int32_t index, float x) override;

    // Each frame until the duration has passed, puts the current follow target on the line from
    // `from` to `to` (both read again every frame), then follows `to`. A null access without a
    // follow target.
    task::Task<void> MoveFollowAsync(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to,
                                     float duration, task::PlayerLoopTiming timing,
                                     task::CancellationToken cancellation);
    // Each frame until the duration has passed, moves the field of view towards the target; then sets
    // it. A duration of 0 sets it at once.
    task::Task<void> TweenFieldOfViewAsync(float target, float duration, task::CancellationToken cancellation);

    // The virtual camera's noise stage, or null when it has none.
    cine::CinemachineBasicMultiChannelPerlin* Noise() const;

    static void DescribeFields(engine::Fields<FieldCameraController>& f) {
        f("VirtualCamera", &FieldCameraController::VirtualCamera)("Path", &FieldCameraController::Path);
    }

protected:
    void Awake() override;

private:
    void SetNoiseGains(float amplitude, float frequency) const;
    // The virtual camera's follow target as a reference, or none.
    engine::Ref<engine::Transform> CurrentFollow() const;
    // Starts a timer of the frames on the run's timer manager; the action runs when it ends.
    void StartFrameTimer(int32_t frames, std::function<void(FieldCameraController&)> action);
};

}  // namespace orvane
