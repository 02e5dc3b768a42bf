/*
 * Turns input and facing into the desired velocity of a first-person character. Awake gathers the
 * look rig, pivot and camera that looking and crouch scaling rely on. ReadInput stores the move
 * input and run state, from which GetTargetSpeed picks the speed that CalcDesiredVelocity sets as
 * the maximum before calling the base.
 */
#include "motor/ViewRelativeMover.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"

#include <cmath>

namespace orvane {

using engine::Vector3;

void ViewRelativeMover::Awake() {
    MoverCore::Awake();
    const std::string& name = gameObjectPtr()->name();
    look_ = GetComponent<MouseLookRig>();
    if (!look_) {
        engine::Debug::LogError(std::string(kNoLookMessage) + name, this);
        return;
    }
    pivot_ = transformPtr()->Find(kPivotPath);
    if (!pivot_) {
        engine::Debug::LogError(std::string(kNoPivotMessage) + name, this);
        return;
    }
    // The pivot is already set here, so without a camera crouch scaling still runs while looking
    // does not.
    const engine::Ref<engine::Camera> camera = GetComponentInChildren<engine::Camera>();
    if (!camera) {
        engine::Debug::LogError(std::string(kNoCameraMessage) + name, this);
        return;
    }
    cameraTransform_ = camera->transform();
    look_->Bind(*transformPtr(), *cameraTransform_);
}

void ViewRelativeMover::ReadInput() {
    if (engine::Input::GetKeyDown(kPauseKey)) SetPauseRequested(!PauseRequested());
    SetMoveInput(Vector3(engine::Input::GetAxisRaw(kHorizontalAxis), 0.0f, engine::Input::GetAxisRaw(kVerticalAxis)));
    runHeld_ = engine::Input::GetButton(kRunButton);
    UpdateHoldTimer(engine::Input::GetButton(kJumpButton));
    SetCrouchInput(engine::Input::GetKey(kCrouchKey));
}

// A mover whose wake stopped at a missing piece (logged there) neither looks nor scales its pivot.
void ViewRelativeMover::UpdateLook() {
    if (!look_ || !cameraTransform_) return;
    look_->ApplyLook(*Motor(), *cameraTransform_);
}

void ViewRelativeMover::UpdateCrouchScale() {
    if (!pivot_) return;
    float ratio = 1.0f;
    if (IsCrouched()) {
        // Crouching height 1 over standing height 2 gives 0.5, reached from full scale in 0.1 s at
        // 5 units per second. Two zero heights give NaN, replaced by full scale.
        const float r = CrouchingHeight() / StandingHeight();
        ratio = std::isnan(r) ? 1.0f : engine::Mathf::Clamp01(r);
    }
    pivot_->set_localScale(Vector3::MoveTowards(pivot_->localScale(), Vector3(1.0f, ratio, 1.0f),
                                                engine::Time::deltaTime() * kCrouchScaleRate));
}

float ViewRelativeMover::GetTargetSpeed() {
    const Vector3& input = MoveInput();
    float speed = forwardSpeed_;
    // Later tests win: with the default speeds, back plus strafe gives 3, doubled to 6 while
    // running, and forward plus strafe gives 5.
    if (input.x != 0.0f) speed = strafeSpeed_;
    if (input.z < 0.0f) speed = backwardSpeed_;
    if (input.z > 0.0f) speed = forwardSpeed_;
    if (runHeld_) speed *= runMultiplier_;
    return speed;
}

Vector3 ViewRelativeMover::CalcDesiredVelocity(bool useRootMotion, bool animatorAppliesRootMotion) {
    SetMaxSpeed(GetTargetSpeed());
    return transformPtr()->TransformDirection(MoverCore::CalcDesiredVelocity(useRootMotion, animatorAppliesRootMotion));
}

void ViewRelativeMover::OnValidate() {
    MoverCore::OnValidate();
    // Passing the fields through their own setters turns negative speeds into 0 and a multiplier
    // below 1 into 1.
    SetForwardSpeed(forwardSpeed_);
    SetBackwardSpeed(backwardSpeed_);
    SetStrafeSpeed(strafeSpeed_);
    SetRunMultiplier(runMultiplier_);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ViewRelativeMover, ViewRelativeMover)
