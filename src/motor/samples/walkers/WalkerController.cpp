/*
 * Moves a CharacterController as a first-person walker. Update turns the view, latches jump
 * presses and detects landings; FixedUpdate turns input into a velocity, moves the controller,
 * then advances footsteps and camera bob. moveDirection_ is the velocity carried from step to
 * step, and both callbacks write its vertical part. Footsteps and bob come after Move because they
 * read the controller's velocity. Footsteps depend on a running counter, stepCycle_, passing the
 * threshold nextStep_, which a landing also resets.
 */
#include "motor/samples/walkers/WalkerController.h"

#include "motor/MoverCore.h"
#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

using engine::Vector2;
using engine::Vector3;

void WalkerController::Start() {
    controller_ = GetComponent<engine::CharacterController>();
    camera_ = engine::Ref<engine::Camera>(engine::Camera::main());
    // The kick's checks name a missing camera before anything reads it.
    FovKickSettings.Setup(camera_);
    cameraOrigin_ = camera_->transformPtr()->localPosition();
    HeadBob.Setup(*camera_, StepInterval);
    stepCycle_ = 0.0f;
    nextStep_ = 0.0f;
    jumping_ = false;
    audioSource_ = GetComponent<engine::AudioSource>();
    LookRig.Init(*transformPtr(), *camera_->transformPtr());
}

void WalkerController::Update() {
    RotateView();
    // The latch is cleared only by a grounded step in FixedUpdate, so a press is not lost between
    // physics steps.
    if (!jumpRequested_) jumpRequested_ = VirtualInputHub::GetButtonDown(MoverCore::kJumpButton);
    const bool grounded = controller_->isGrounded();
    if (!previouslyGrounded_ && grounded) {
        StartCoroutine(JumpBob.DoBobCycle());
        PlayLandingSound();
        moveDirection_.y = 0.0f;
        jumping_ = false;
    }
    // Walking off an edge: the downward speed that held the walker to the ground is removed, so
    // the fall starts from zero and not from -StickToGroundForce.
    if (!grounded && !jumping_ && previouslyGrounded_) moveDirection_.y = 0.0f;
    previouslyGrounded_ = grounded;
}

void WalkerController::FixedUpdate() {
    const float speed = ReadInput();
    const engine::Transform& self = *transformPtr();
    Vector3 desired = self.forward() * input_.y + self.right() * input_.x;
    engine::RaycastHit hit;
    engine::Physics::SphereCast(self.position(), controller_->radius(), Vector3::down(), hit,
                                controller_->height() / 2.0f, engine::Physics::AllLayers,
                                engine::QueryTriggerInteraction::Ignore);
    desired = Vector3::ProjectOnPlane(desired, hit.normal()).normalized();
    // Only the horizontal parts are taken from the slope direction; the vertical speed belongs to
    // the jump and gravity code below.
    moveDirection_.x = desired.x * speed;
    moveDirection_.z = desired.z * speed;
    const float dt = engine::Time::deltaTime();
    if (controller_->isGrounded()) {
        // A constant downward speed keeps the controller in contact on slopes and steps; a jump
        // overwrites it in the same step.
        moveDirection_.y = -StickToGroundForce;
        if (jumpRequested_) {
            moveDirection_.y = JumpSpeed;
            PlayJumpSound();
            jumpRequested_ = false;
            jumping_ = true;
        }
    } else {
        // Gravity builds up over the steps: at -9.81, with the default multiplier 2 and a 0.02 s
        // step, the vertical speed changes by about -0.39 each time.
        moveDirection_ += engine::Physics::gravity() * GravityMultiplier * dt;
    }
    collisionFlags_ = controller_->Move(moveDirection_ * dt);
    ProgressStepCycle(speed);
    UpdateCameraPosition(speed);
    LookRig.UpdateCursorLock();
}

float WalkerController::ReadInput() {
    const float h = VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis);
    const float v = VirtualInputHub::GetAxis(MoverCore::kVerticalAxis);
    const bool wasWalking = Walking;
    Walking = !engine::Input::GetKey(engine::KeyCode::LeftShift);
    const float speed = Walking ? WalkSpeed : RunSpeed;
    input_ = Vector2(h, v);
    // Only long input is shortened: (1, 1) becomes about (0.71, 0.71), while (0.5, 0) stays as it
    // is.
    if (input_.sqrMagnitude() > 1.0f) input_.Normalize();
    if (Walking != wasWalking && UseFovKick && controller_->velocity().sqrMagnitude() > 0.0f) {
        // A kick still in progress has to stop first, or two coroutines would drive the field of
        // view at once.
        StopAllCoroutines();
        StartCoroutine(Walking ? FovKickSettings.KickDown() : FovKickSettings.KickUp());
    }
    return speed;
}

float WalkerController::StepSpeed(float speed) const {
    // With the defaults, walking at a real speed of 5 gives 5 + 5 = 10, a footstep about every 0.5
    // s for an interval of 5. Running at 10 gives 10 + 10 * 0.7 = 17, about every 0.3 s.
    return controller_->velocity().magnitude() + speed * (Walking ? 1.0f : RunStepLengthen);
}

void WalkerController::ProgressStepCycle(float speed) {
    if (controller_->velocity().sqrMagnitude() > 0.0f && (input_.x != 0.0f || input_.y != 0.0f))
        stepCycle_ += StepSpeed(speed) * engine::Time::deltaTime();
    if (!(stepCycle_ > nextStep_)) return;
    // Counted from the current cycle and not from the old threshold, so an overshoot does not
    // bring the next footstep closer.
    nextStep_ = stepCycle_ + StepInterval;
    PlayFootstep();
}

void WalkerController::PlayFootstep() {
    if (!controller_->isGrounded() || FootstepSounds.empty()) return;
    const auto count = static_cast<int32_t>(FootstepSounds.size());
    // The upper bound is exclusive: four clips give index 1 to 3, leaving out the clip at index 0
    // that was played last.
    const int32_t n = count < 2 ? 0 : engine::Random::Range(1, count);
    const engine::Ref<engine::AudioClip> clip = FootstepSounds[static_cast<size_t>(n)];
    audioSource_->set_clip(clip);
    audioSource_->PlayOneShot(clip);
    FootstepSounds[static_cast<size_t>(n)] = FootstepSounds[0];
    FootstepSounds[0] = clip;
}

void WalkerController::PlayJumpSound() {
    audioSource_->set_clip(JumpSound);
    audioSource_->Play();
}

void WalkerController::PlayLandingSound() {
    audioSource_->set_clip(LandingSound);
    audioSource_->Play();
    nextStep_ = stepCycle_ + kLandingStepDelay;
}

void WalkerController::UpdateCameraPosition(float speed) {
    if (!UseHeadBob) return;
    engine::Transform& view = *camera_->transformPtr();
    Vector3 position;
    if (controller_->velocity().magnitude() > 0.0f && controller_->isGrounded()) {
        view.set_localPosition(HeadBob.DoHeadBob(StepSpeed(speed)));
        position = view.localPosition();
        position.y = view.localPosition().y - JumpBob.Offset();
    } else {
        position = view.localPosition();
        // Without a bob the height is rebuilt from the resting position, so the landing offset is
        // not subtracted again from an already lowered camera.
        position.y = cameraOrigin_.y - JumpBob.Offset();
    }
    view.set_localPosition(position);
}

void WalkerController::RotateView() { LookRig.LookRotation(*transformPtr(), *camera_->transformPtr()); }

void WalkerController::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::Rigidbody* body = hit.rigidbody();
    // Contact only from below means the walker is standing on something, which should not be
    // shoved by its movement.
    if (collisionFlags_ == engine::CollisionFlags::Below) return;
    if (!body || body->isKinematic()) return;
    body->AddForceAtPosition(controller_->velocity() * kPushFactor, hit.point(), engine::ForceMode::Impulse);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::WalkerController, WalkerController)
