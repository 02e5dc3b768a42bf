#pragma once

#include "motor/samples/walkers/CurveBob.h"
#include "motor/samples/walkers/FovKick.h"
#include "motor/samples/walkers/LerpBob.h"
#include "motor/samples/walkers/WalkerLookRig.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// First-person walker on a CharacterController: camera-relative walking and running (left Shift)
// from the virtual move axes, jumps, gravity, sticking to the ground, footstep, jump and landing
// sounds, a field-of-view kick between walking and running, and a head bob with a landing dip.
class WalkerController : public engine::MonoBehaviour {
public:
    // Step cycle added to the next footstep on landing.
    static constexpr float kLandingStepDelay = 0.5f;
    // Share of the controller's velocity pushed into a rigid body it runs into.
    static constexpr float kPushFactor = 0.1f;

    bool Walking = false;  // true while the run key is not held
    float WalkSpeed = 5.0f;
    float RunSpeed = 10.0f;
    float RunStepLengthen = 0.7f;  // step-cycle factor while running
    float JumpSpeed = 10.0f;
    float StickToGroundForce = 10.0f;
    float GravityMultiplier = 2.0f;
    WalkerLookRig LookRig;
    bool UseFovKick = true;
    FovKick FovKickSettings;
    bool UseHeadBob = true;
    CurveBob HeadBob;
    LerpBob JumpBob;
    float StepInterval = 5.0f;  // step-cycle length of one footstep
    std::vector<engine::Ref<engine::AudioClip>> FootstepSounds;
    engine::Ref<engine::AudioClip> JumpSound;
    engine::Ref<engine::AudioClip> LandingSound;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    float ReadInput();
    void ProgressStepCycle(float speed);
    // Draws among the clips after the first and swaps the drawn one to the front, so the same
    // footstep does not come twice in a row. One clip plays every step; no clip, nothing.
    void PlayFootstep();
    void PlayJumpSound();
    void PlayLandingSound();
    void UpdateCameraPosition(float speed);
    void RotateView();

    const engine::Ref<engine::Camera>& ViewCamera() const { return camera_; }
    const engine::Ref<engine::CharacterController>& Controller() const { return controller_; }
    bool JumpRequested() const { return jumpRequested_; }
    bool Jumping() const { return jumping_; }
    const engine::Vector2& Input() const { return input_; }
    const engine::Vector3& MoveDirection() const { return moveDirection_; }
    float StepCycle() const { return stepCycle_; }
    float NextStep() const { return nextStep_; }
    const engine::Vector3& CameraOrigin() const { return cameraOrigin_; }

    static void DescribeFields(engine::Fields<WalkerController>& f) {
        using C = WalkerController;
        f("Walking", &C::Walking)("WalkSpeed", &C::WalkSpeed)("RunSpeed", &C::RunSpeed)(
            "RunStepLengthen", &C::RunStepLengthen)("JumpSpeed", &C::JumpSpeed)(
            "StickToGroundForce", &C::StickToGroundForce)("GravityMultiplier", &C::GravityMultiplier)(
            "LookRig", &C::LookRig)("UseFovKick", &C::UseFovKick)("FovKick", &C::FovKickSettings)(
            "UseHeadBob", &C::UseHeadBob)("HeadBob", &C::HeadBob)("JumpBob", &C::JumpBob)(
            "StepInterval", &C::StepInterval)("FootstepSounds", &C::FootstepSounds)("JumpSound", &C::JumpSound)(
            "LandingSound", &C::LandingSound);
    }

private:
    float StepSpeed(float speed) const;

    engine::Ref<engine::Camera> camera_;
    bool jumpRequested_ = false;
    engine::Vector2 input_;
    engine::Vector3 moveDirection_ = engine::Vector3::zero();
    engine::Ref<engine::CharacterController> controller_;
    engine::CollisionFlags collisionFlags_ = engine::CollisionFlags::None;
    bool previouslyGrounded_ = false;
    engine::Vector3 cameraOrigin_;
    float stepCycle_ = 0.0f;
    float nextStep_ = 0.0f;
    bool jumping_ = false;
    engine::Ref<engine::AudioSource> audioSource_;
};

}  // namespace orvane
