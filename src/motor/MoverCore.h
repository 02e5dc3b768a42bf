#pragma once

#include "motor/AnimatorMotionProbe.h"
#include "motor/RigidMoverBody.h"

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Drives a character through its RigidMoverBody: turns input (or the animator's root motion) into
// the desired velocity of each physics step, runs the motor's step, jumps (buffered, with coyote
// time, mid-air jumps and a held boost), crouches where the capsule fits, turns towards the input
// and pauses by freezing the motor. Subclasses replace parts through the virtual operations.
class MoverCore : public engine::MonoBehaviour {
public:
    // Legacy input names read by the base input reading.
    static constexpr const char* kHorizontalAxis = "Horizontal";
    static constexpr const char* kVerticalAxis = "Vertical";
    static constexpr const char* kJumpButton = "Jump";
    static constexpr engine::KeyCode kPauseKey = engine::KeyCode::P;
    static constexpr engine::KeyCode kCrouchKey = engine::KeyCode::C;

    // --- Overridable operations, in dispatch order ------------------------------------------------
    // Ground jump with jump buffering and coyote time.
    virtual void Jump(bool grounded);
    virtual void MidAirJump(bool grounded);
    // The held-jump boost.
    virtual void UpdateJumpHold();
    virtual void UpdateCrouch();
    // The root-motion velocity when root motion is both wanted and applied, else MoveInput × MaxSpeed.
    virtual engine::Vector3 CalcDesiredVelocity(bool useRootMotion, bool animatorAppliesRootMotion);
    // One physics step of the motor, then the jumps.
    virtual void UpdateMovement();
    // Runs every frame after turning while not paused; empty here.
    virtual void FrameHook() {}
    virtual void UpdateRotation();
    // Legacy input: pause key, move axes, jump button, crouch key.
    virtual void ReadInput();
    void OnValidate() override;
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    // --- Other operations -------------------------------------------------------------------------
    // The jump button's state: a release arms the next jump, a press counts the time it is held.
    void UpdateHoldTimer(bool held);
    bool IsGrounded() const;
    void SetFreeMovement(bool value);
    // Writes the animator's applyRootMotion when there is an animator.
    void SetApplyRootMotion(bool value);
    bool ApplyRootMotion() const;
    // The pause handling of the physics step alone.
    void ApplyPause();
    void RotateTowards(const engine::Vector3& direction, bool planar);
    void RotateTowardsInput(bool planar);
    void RotateTowardsVelocity(bool planar);
    bool IsFalling() const;
    // The take-off speed that reaches JumpHeight under the motor's gravity.
    float JumpImpulse() const;

    // --- Tuning -----------------------------------------------------------------------------------
    float MaxSpeed() const { return maxSpeed_; }
    void SetMaxSpeed(float value) { maxSpeed_ = AtLeastZero(value); }
    float RotationRate() const { return rotationRate_; }
    void SetRotationRate(float value) { rotationRate_ = AtLeastZero(value); }
    // Both scaled by AirControl while not grounded.
    float Acceleration() const;
    void SetAcceleration(float value) { acceleration_ = AtLeastZero(value); }
    float Deceleration() const;
    // The deceleration as set, without the air-control scaling.
    float DecelerationSetting() const { return deceleration_; }
    void SetDeceleration(float value) { deceleration_ = AtLeastZero(value); }
    float GroundFriction() const { return groundFriction_; }
    void SetGroundFriction(float value) { groundFriction_ = AtLeastZero(value); }
    bool UseBrakingFriction() const { return useBrakingFriction_; }
    void SetUseBrakingFriction(bool value) { useBrakingFriction_ = value; }
    float BrakingFriction() const { return brakingFriction_; }
    void SetBrakingFriction(float value) { brakingFriction_ = AtLeastZero(value); }
    float AirFriction() const { return airFriction_; }
    void SetAirFriction(float value) { airFriction_ = AtLeastZero(value); }
    float AirControl() const { return airControl_; }
    void SetAirControl(float value);
    bool CanCrouch() const { return canCrouch_; }
    void SetCanCrouch(bool value) { canCrouch_ = value; }
    float StandingHeight() const { return standingHeight_; }
    void SetStandingHeight(float value) { standingHeight_ = AtLeastZero(value); }
    float CrouchingHeight() const { return crouchingHeight_; }
    void SetCrouchingHeight(float value) { crouchingHeight_ = AtLeastZero(value); }
    float JumpHeight() const { return jumpHeight_; }
    void SetJumpHeight(float value) { jumpHeight_ = AtLeastZero(value); }
    float MaxJumpHoldTime() const { return maxJumpHoldTime_; }
    void SetMaxJumpHoldTime(float value) { maxJumpHoldTime_ = AtLeastZero(value); }
    float JumpHoldAcceleration() const { return jumpHoldAcceleration_; }
    void SetJumpHoldAcceleration(float value) { jumpHoldAcceleration_ = AtLeastZero(value); }
    float JumpPreGroundedTime() const { return jumpPreGroundedTime_; }
    void SetJumpPreGroundedTime(float value) { jumpPreGroundedTime_ = AtLeastZero(value); }
    float JumpPostGroundedTime() const { return jumpPostGroundedTime_; }
    void SetJumpPostGroundedTime(float value) { jumpPostGroundedTime_ = AtLeastZero(value); }
    float MaxMidAirJumps() const { return maxMidAirJumps_; }
    void SetMaxMidAirJumps(float value) { maxMidAirJumps_ = AtLeastZero(value); }
    bool UseRootMotion() const { return useRootMotion_; }
    void SetUseRootMotion(bool value) { useRootMotion_ = value; }
    bool UseRootMotionRotation() const { return useRootMotionRotation_; }
    void SetUseRootMotionRotation(bool value) { useRootMotionRotation_ = value; }

    // --- State ------------------------------------------------------------------------------------
    const engine::Vector3& MoveInput() const { return moveInput_; }
    void SetMoveInput(const engine::Vector3& value) { moveInput_ = value; }
    bool JumpButtonHeld() const { return jumpButtonHeld_; }
    // True from a jump's take-off until the character is grounded again after it.
    bool IsJumping() const { return isJumping_; }
    void SetIsJumping(bool value) { isJumping_ = value; }
    float JumpButtonHeldTime() const { return jumpButtonHeldTime_; }
    void SetJumpButtonHeldTime(float value) { jumpButtonHeldTime_ = AtLeastZero(value); }
    bool FreeMovement() const { return freeMovement_; }
    bool RestoreMomentumOnResume() const { return restoreMomentumOnResume_; }
    void SetRestoreMomentumOnResume(bool value) { restoreMomentumOnResume_ = value; }
    const engine::Ref<RigidMoverBody>& Motor() const { return motor_; }
    void SetMotor(const engine::Ref<RigidMoverBody>& value) { motor_ = value; }
    const engine::Ref<engine::Animator>& Animator() const { return animator_; }
    void SetAnimator(const engine::Ref<engine::Animator>& value) { animator_ = value; }
    const engine::Ref<AnimatorMotionProbe>& MotionSource() const { return motionSource_; }
    void SetMotionSource(const engine::Ref<AnimatorMotionProbe>& value) { motionSource_ = value; }
    bool PauseRequested() const { return pauseRequested_; }
    void SetPauseRequested(bool value) { pauseRequested_ = value; }
    bool IsPaused() const { return isPaused_; }
    void SetIsPaused(bool value) { isPaused_ = value; }
    bool CrouchInput() const { return crouchInput_; }
    void SetCrouchInput(bool value) { crouchInput_ = value; }
    bool IsCrouched() const { return isCrouched_; }
    void SetIsCrouched(bool value) { isCrouched_ = value; }
    // The transform's up, cached at the start of each movement step.
    const engine::Vector3& Up() const { return up_; }
    void SetUp(const engine::Vector3& value) { up_ = value; }

    static void DescribeFields(engine::Fields<MoverCore>& f) {
        f("maxSpeed", &MoverCore::maxSpeed_)("rotationRate", &MoverCore::rotationRate_)(
            "acceleration", &MoverCore::acceleration_)("deceleration", &MoverCore::deceleration_)(
            "groundFriction", &MoverCore::groundFriction_)("useBrakingFriction", &MoverCore::useBrakingFriction_)(
            "brakingFriction", &MoverCore::brakingFriction_)("airFriction", &MoverCore::airFriction_)(
            "airControl", &MoverCore::airControl_)("canCrouch", &MoverCore::canCrouch_)(
            "standingHeight", &MoverCore::standingHeight_)("crouchingHeight", &MoverCore::crouchingHeight_)(
            "jumpHeight", &MoverCore::jumpHeight_)("maxJumpHoldTime", &MoverCore::maxJumpHoldTime_)(
            "jumpHoldAcceleration", &MoverCore::jumpHoldAcceleration_)(
            "jumpPreGroundedTime", &MoverCore::jumpPreGroundedTime_)(
            "jumpPostGroundedTime", &MoverCore::jumpPostGroundedTime_)("maxMidAirJumps", &MoverCore::maxMidAirJumps_)(
            "useRootMotion", &MoverCore::useRootMotion_)("useRootMotionRotation", &MoverCore::useRootMotionRotation_)(
            "restoreMomentumOnResume", &MoverCore::restoreMomentumOnResume_);
    }

private:
    static float AtLeastZero(float value) { return value > 0.0f ? value : 0.0f; }
    // Frame time × the motor's TimeScale.
    float ScaledDelta() const;
    // The take-off shared by ground and mid-air jumps.
    void TakeOff();

    float maxSpeed_ = 5.0f;
    float rotationRate_ = 540.0f;
    float acceleration_ = 50.0f;
    float deceleration_ = 20.0f;
    float groundFriction_ = 8.0f;
    bool useBrakingFriction_ = false;
    float brakingFriction_ = 8.0f;
    float airFriction_ = 0.0f;
    float airControl_ = 0.2f;
    bool canCrouch_ = true;
    float standingHeight_ = 2.0f;
    float crouchingHeight_ = 1.0f;
    float jumpHeight_ = 1.5f;
    float maxJumpHoldTime_ = 0.5f;
    float jumpHoldAcceleration_ = 25.0f;
    float jumpPreGroundedTime_ = 0.15f;
    float jumpPostGroundedTime_ = 0.15f;
    float maxMidAirJumps_ = 1.0f;
    bool useRootMotion_ = false;
    bool useRootMotionRotation_ = false;
    engine::Vector3 moveInput_;
    bool jumpReady_ = true;
    bool jumpButtonHeld_ = false;
    bool isJumping_ = false;
    bool jumpBoostActive_ = false;
    float jumpBoostTime_ = 0.0f;
    float jumpButtonHeldTime_ = 0.0f;
    float airTime_ = 0.0f;
    int32_t midAirJumpCount_ = 0;
    bool freeMovement_ = false;
    bool restoreMomentumOnResume_ = true;
    engine::Ref<RigidMoverBody> motor_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<AnimatorMotionProbe> motionSource_;
    bool pauseRequested_ = false;
    bool isPaused_ = false;
    bool crouchInput_ = false;
    bool isCrouched_ = false;
    engine::Vector3 up_;
};

}  // namespace orvane
