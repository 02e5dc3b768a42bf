#pragma once

#include "task/CancellationToken.h"
#include "task/Task.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace orvane {

// The field camera as the rest of the game drives it; the scene's camera controller publishes
// itself in GlobalGameState::CameraService. Operations in the order their users fix.
class ICameraService {
public:
    virtual ~ICameraService() = default;

    // Shakes the camera for frames x 1/60 s with noise gains of at least 1; 0 frames does nothing.
    virtual void Shake(int32_t frames, float amplitude, float frequency) = 0;
    // Stills the noise at once.
    virtual void StopShake() = 0;
    // Remembers where the follow target is and stops following.
    virtual void Detach() = 0;
    // Follows the anchor followed at wake again.
    virtual void Reattach() = 0;
    // Stops following for frames x 1/60 s, then follows the anchor again; 0 frames does nothing.
    virtual void PauseFollow(int32_t frames) = 0;
    // Glides from where the camera was detached back to the anchor over the duration, then follows it.
    virtual task::Task<void> ReturnFromDetachedAsync(float duration, task::CancellationToken cancellation) = 0;
    // Sets the lens field of view and the camera's rotation (Euler angles in degrees).
    virtual void SetView(float fieldOfView, const engine::Vector3& eulerDegrees) = 0;
    // Tweens the field of view to the target over the duration, without waiting for it.
    virtual void TweenFieldOfView(float target, float duration) = 0;
    // Follows the object's transform.
    virtual void FollowObject(const engine::Ref<engine::GameObject>& target) = 0;
    virtual engine::Vector3 GetCameraPosition() const = 0;
    virtual float GetFieldOfView() const = 0;
    // Moves the x coordinate of a point of the camera's dolly path; an index outside the path does nothing.
    virtual void SetPathPointX(int32_t index, float x) = 0;
};

}  // namespace orvane
