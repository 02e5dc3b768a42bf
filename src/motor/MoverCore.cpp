/*
 * Turns input or animator root motion into motor steps, jumps, crouching and turning. Update reads
 * the input and turns the body; FixedUpdate applies a pause change, steps the motor and then
 * handles crouching. The two share the move input, the jump button state and the pause flags, so a
 * press read in a frame is acted on in a later physics step. Awake has to fetch the motor before
 * either runs, because both use it unchecked.
 */
#include "motor/MoverCore.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/ActiveBodyHooks.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <limits>

namespace orvane {

using engine::Vector3;

namespace {
// The motor's step gets no speed cap of its own: the desired velocity sets the speed.
constexpr float kNoSpeedCap = std::numeric_limits<float>::max();
// A jump keeps the motor off the ground this long, so the take-off is not snapped back down.
constexpr float kTakeOffUngroundTime = 0.1f;
}  // namespace

// Jump timers run on this delta, so they slow down together with the motor.
float MoverCore::ScaledDelta() const { return engine::Time::deltaTime() * motor_->TimeScale(); }

// --- Engine callbacks ---------------------------------------------------------------------------

void MoverCore::Awake() {
    motor_ = GetComponent<RigidMoverBody>();
    motor_->SetRotateWithCarrier(true);
    // The animator is optional and tested before use, unlike the motor.
    animator_ = GetComponentInChildren<engine::Animator>();
    motionSource_ = GetComponentInChildren<AnimatorMotionProbe>();
}

void MoverCore::FixedUpdate() {
    // Runs first so that a pause or resume request takes effect within this same step.
    ApplyPause();
    if (isPaused_) return;
    UpdateMovement();
    UpdateCrouch();
}

void MoverCore::Update() {
    // Input is read even while paused, otherwise the pause key could not resume.
    ReadInput();
    if (isPaused_) return;
    UpdateRotation();
    FrameHook();
}

void MoverCore::OnValidate() {
    // Passing each field through its own setter applies the setter's limits to values that were
    // written directly.
    SetMaxSpeed(maxSpeed_);
    SetRotationRate(rotationRate_);
    SetAcceleration(acceleration_);
    SetDeceleration(deceleration_);
    SetGroundFriction(groundFriction_);
    SetBrakingFriction(brakingFriction_);
    SetAirFriction(airFriction_);
    SetAirControl(airControl_);
    SetStandingHeight(standingHeight_);
    SetCrouchingHeight(crouchingHeight_);
    SetJumpHeight(jumpHeight_);
    SetMaxJumpHoldTime(maxJumpHoldTime_);
    SetJumpHoldAcceleration(jumpHoldAcceleration_);
    SetJumpPreGroundedTime(jumpPreGroundedTime_);
    SetJumpPostGroundedTime(jumpPostGroundedTime_);
    SetMaxMidAirJumps(maxMidAirJumps_);
    SetJumpButtonHeldTime(jumpButtonHeldTime_);
}

// --- The physics step ---------------------------------------------------------------------------

void MoverCore::ApplyPause() {
    // pauseRequested_ is the wish and isPaused_ the applied state; acting only when they differ
    // freezes or releases the motor once per change.
    if (pauseRequested_ && !isPaused_) {
        motor_->SetFrozen(true, true);
        isPaused_ = true;
    } else if (!pauseRequested_ && isPaused_) {
        motor_->SetFrozen(false, restoreMomentumOnResume_);
        isPaused_ = false;
    }
}

Vector3 MoverCore::CalcDesiredVelocity(bool useRootMotion, bool animatorAppliesRootMotion) {
    if (useRootMotion && animatorAppliesRootMotion) return motionSource_->Velocity();
    return moveInput_ * maxSpeed_;
}

void MoverCore::UpdateMovement() {
    RigidMoverBody& motor = *motor_;
    up_ = transformPtr()->up();
    bool useRootMotion = false;
    bool animatorAppliesRootMotion = false;
    if (animator_) {
        useRootMotion = useRootMotion_;
        animatorAppliesRootMotion = animator_->applyRootMotion();
    }
    const Vector3 desired = CalcDesiredVelocity(useRootMotion, animatorAppliesRootMotion);
    bool grounded = false;
    if (useRootMotion && animatorAppliesRootMotion) {
        motor.StepWithRootMotion(desired, up_, kNoSpeedCap, grounded, !freeMovement_);
    } else {
        // Ground state from before the step picks the friction and control. With the defaults, air
        // gives acceleration 50 * 0.2 = 10, deceleration 20 * 0.2 = 4 and friction 0.
        const bool wasGrounded = motor.IsGrounded();
        const float friction = wasGrounded ? groundFriction_ : airFriction_;
        const float braking = useBrakingFriction_ ? brakingFriction_ : friction;
        const float control = wasGrounded ? 1.0f : airControl_;
        motor.Step(desired, up_, kNoSpeedCap, acceleration_ * control, deceleration_ * control, friction, braking,
                   grounded, !freeMovement_);
    }
    // The jumps follow the step because they need its grounded result. The ground jump goes first:
    // its take-off clears jumpReady_, so one press cannot also spend a mid-air jump.
    Jump(grounded);
    MidAirJump(grounded);
    UpdateJumpHold();
    // Root motion moves the character only while it stands on walkable ground.
    if (animator_) animator_->set_applyRootMotion(useRootMotion && grounded);
}

void MoverCore::TakeOff() {
    // Stays false until the button is released, so holding it does not jump repeatedly.
    jumpReady_ = false;
    isJumping_ = true;
    jumpBoostActive_ = true;
    motor_->Launch(JumpImpulse());
    motor_->ForceUngrounded(kTakeOffUngroundTime);
}

void MoverCore::Jump(bool grounded) {
    // Only a change from air to ground ends the jump.
    if (isJumping_ && !motor_->WasGrounded() && grounded) isJumping_ = false;
    airTime_ = grounded ? 0.0f : airTime_ + ScaledDelta();
    // A press older than the buffer is ignored. With 0.15 and no mid-air jumps left, a press held
    // since 0.1 seconds before landing still jumps, one held for 0.2 does not.
    if (!jumpButtonHeld_ || !jumpReady_ || jumpButtonHeldTime_ > jumpPreGroundedTime_) return;
    // Shortly after leaving the ground a ground jump is still allowed; later presses fall through
    // to MidAirJump.
    if (!grounded && airTime_ > jumpPostGroundedTime_) return;
    TakeOff();
    // No second ground jump from the same airtime.
    airTime_ = jumpPostGroundedTime_;
}

void MoverCore::MidAirJump(bool grounded) {
    if (midAirJumpCount_ > 0 && grounded) midAirJumpCount_ = 0;
    if (!jumpButtonHeld_ || !jumpReady_ || grounded) return;
    // The limit is a float: 1.0 allows one jump, 1.5 allows two, since counts 0 and 1 are both
    // below it.
    if (!(static_cast<float>(midAirJumpCount_) < maxMidAirJumps_)) return;
    ++midAirJumpCount_;
    TakeOff();
}

void MoverCore::UpdateJumpHold() {
    if (!jumpBoostActive_) return;
    // A hold time of 0 fails this test, which also keeps the division below from dividing by zero.
    if (jumpButtonHeld_ && jumpBoostTime_ < maxJumpHoldTime_) {
        // The boost fades linearly: 0.25 seconds into a 0.5 second hold, t is 0.5 and 25 becomes
        // 12.5.
        const float t = engine::Mathf::Clamp01(jumpBoostTime_ / maxJumpHoldTime_);
        motor_->Body()->AddForce(transformPtr()->up() * (jumpHoldAcceleration_ * (1.0f - t)),
                                 engine::ForceMode::Acceleration);
        jumpBoostTime_ = std::min(jumpBoostTime_ + ScaledDelta(), maxJumpHoldTime_);
        return;
    }
    // Release or timeout ends the boost; pressing again cannot revive it without a new take-off.
    jumpBoostTime_ = 0.0f;
    jumpBoostActive_ = false;
}

void MoverCore::UpdateCrouch() {
    if (!canCrouch_) return;
    RigidMoverBody& motor = *motor_;
    // isCrouched_ records the height in force, so the capsule is resized only when the input and
    // that state disagree.
    if (!crouchInput_ && isCrouched_) {
        // Under a low ceiling the character stays crouched and tries again next step.
        if (!motor.CanFitHeight(standingHeight_)) return;
        motor.SetCapsuleHeight(standingHeight_);
        isCrouched_ = false;
    } else if (crouchInput_ && !isCrouched_) {
        motor.SetCapsuleHeight(crouchingHeight_);
        isCrouched_ = true;
    }
}

// --- The frame update ---------------------------------------------------------------------------

void MoverCore::UpdateRotation() {
    RigidMoverBody& motor = *motor_;
    // UpdateMovement clears applyRootMotion off the ground, so an airborne character turns by
    // input instead.
    if (useRootMotion_ && animator_ && animator_->applyRootMotion() && useRootMotionRotation_) {
        engine::Rigidbody& body = *motor.Body();
        // Multiplying on the right applies the animation's turn in the body's own frame.
        body.MoveRotation(body.rotation() * animator_->deltaRotation());
        return;
    }
    motor.RotateTowards(moveInput_, rotationRate_, true);
}

namespace {

// A game character's driver whose body the player does not drive (an AI body): the player's keys
// must not reach it, its states set its move input.
bool IsUndrivenCharacter(const MoverCore& mover) {
    // Other movers skip the check and read the keys.
    if (!dynamic_cast<const RootMotionBridge*>(&mover)) return false;
    engine::Ref<CharacterComponent> active;
    // With no hook, or no active body reported, the character counts as undriven.
    if (!ActiveBodyHooks::Component || !ActiveBodyHooks::Component(active)) return true;
    return !active || active->gameObject() != mover.gameObject();
}

}  // namespace

void MoverCore::ReadInput() {
    if (IsUndrivenCharacter(*this)) return;
    if (engine::Input::GetKeyDown(kPauseKey)) pauseRequested_ = !pauseRequested_;
    moveInput_ = Vector3(engine::Input::GetAxisRaw(kHorizontalAxis), 0.0f, engine::Input::GetAxisRaw(kVerticalAxis));
    UpdateHoldTimer(engine::Input::GetButton(kJumpButton));
    crouchInput_ = engine::Input::GetKey(kCrouchKey);
}

void MoverCore::UpdateHoldTimer(bool held) {
    // Acts only on the frame of release; the held time is cleared here, ready for the next press.
    if (jumpButtonHeld_ && !held) {
        // A release arms the next jump.
        jumpReady_ = true;
        jumpButtonHeldTime_ = 0.0f;
        jumpButtonHeld_ = false;
        return;
    }
    jumpButtonHeld_ = held;
    // The first held frame already adds its delta.
    if (held) jumpButtonHeldTime_ += ScaledDelta();
}

// --- Queries and switches -----------------------------------------------------------------------

bool MoverCore::IsGrounded() const { return motor_->GroundProbe()->IsGrounded(); }

// Reports the value for the current ground state; UpdateMovement scales the raw field itself.
float MoverCore::Acceleration() const { return IsGrounded() ? acceleration_ : acceleration_ * airControl_; }

float MoverCore::Deceleration() const { return IsGrounded() ? deceleration_ : deceleration_ * airControl_; }

// Written so that NaN also ends up as 0.
void MoverCore::SetAirControl(float value) { airControl_ = value > 0.0f ? std::min(value, 1.0f) : 0.0f; }

bool MoverCore::IsFalling() const {
    if (IsGrounded()) return false;
    // Measured against the ground's vertical speed, so riding a lift does not distort it. The
    // small margin counts the top of a jump as falling.
    return motor_->Body()->velocity().y - motor_->GroundVelocity().y < 0.0001f;
}

// From v * v = 2 * g * h: height 1.5 under gravity 9.81 gives about 5.42.
float MoverCore::JumpImpulse() const { return std::sqrt(2.0f * jumpHeight_ * motor_->Gravity().magnitude()); }

void MoverCore::SetFreeMovement(bool value) {
    freeMovement_ = value;
    // The motor may not be fetched yet when this is called.
    if (motor_) motor_->SetUseGravity(!value);
}

void MoverCore::SetApplyRootMotion(bool value) {
    // Lasts until the next UpdateMovement, which reads the flag and then rewrites it.
    if (animator_) animator_->set_applyRootMotion(value);
}

bool MoverCore::ApplyRootMotion() const { return animator_ && animator_->applyRootMotion(); }

void MoverCore::RotateTowards(const Vector3& direction, bool planar) {
    motor_->RotateTowards(direction, rotationRate_, planar);
}

void MoverCore::RotateTowardsInput(bool planar) { RotateTowards(moveInput_, planar); }

// Uses velocity relative to the ground, so a moving platform does not turn the character.
void MoverCore::RotateTowardsVelocity(bool planar) { RotateTowards(motor_->RelativeVelocity(), planar); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MoverCore, MoverCore)
