#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/CharacterEvent.h"
#include "character/machine/CharacterState.h"
#include "character/utilities/CharacterUtil.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "states/kindc/KindCCharacter.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// What the kind-C states share: sending events, reading the animator and the facing.
class KindCState : public CharacterState<KindCCharacter> {
public:
    // Below this squared length a vector counts as zero.
    static constexpr float ZeroSquaredLength = 9.9999994e-11f;

    static bool IsZero(const engine::Vector3& v) { return v.sqrMagnitude() < ZeroSquaredLength; }
    static bool IsZero(const engine::Vector2& v) { return v.sqrMagnitude() < ZeroSquaredLength; }
    static const std::string& AnimationName(int index) {
        return CharacterAnimation::StateNames()[static_cast<size_t>(index)];
    }
    static bool IsAnimation(const engine::AnimatorStateInfo& info, int index) {
        return info.IsName(AnimationName(index));
    }
    static bool IsFinished(const engine::AnimatorStateInfo& info) { return info.normalizedTime() >= 1.0f; }
    // The info is of the animation at index and has played through.
    static bool IsFinished(const engine::AnimatorStateInfo& info, int index) {
        return IsAnimation(info, index) && IsFinished(info);
    }

protected:
    void Send(int32_t event) { this->Machine().SendEvent(ToEvent(event)); }
    KindCCharacter& Self() const { return this->Owner(); }
    KindCCharacter& Kind() const { return this->Owner(); }
    // Cross-fade with the default transition from the start of the state.
    void Play(int index) const { Self().Animation().CrossFade(index, CharacterAnimation::DefaultTransitionRequest, 0.0f); }
    void Stop() const { Self().Motor().SetMoveInput(engine::Vector3::zero()); }
    bool Exhausted() const { return Self().StaminaGate(); }
    bool HealthDepleted() const { return Self().HealthDepleted(); }
    bool FacingPositiveX() const {
        return CharacterUtil::IsFacingPositiveX(Self().transform()->rotation().eulerAngles().y);
    }
    void StartRegeneration() const { Self().StartRegeneration(); }
    StateFlagTimer* Regen() const { return &Self().StaminaRegen(); }
    RigidMoverBody& Mover() const { return *Self().Motor().Motor(); }
    // Kind C hands hits to the state base's common resolution.
    void Resolve(const std::shared_ptr<AttackSpec>& attack) { this->ResolveHit(attack); }
    // Kind C has no effect anchor: its hit effects appear at the character.
    engine::Ref<engine::Transform> EffectAnchor() const { return Self().transform(); }
    engine::AnimatorStateInfo CurrentAnimation() const { return Self().Animation().GetCurrentStateInfo(); }
    bool IsPlayer() const { return Self().CompareTag(CharacterBase::kPlayerSideTag); }
    engine::Rigidbody& Body() const {
        const engine::Ref<engine::Rigidbody>& body = Self().GetCachedComponent();
        if (!body) throw engine::NullReferenceException("The kind-C character has no rigid body.");
        return *body;
    }
    // The rigid body's yaw faces +x (a yaw of 0, 180 or 360 counts for both sides).
    bool BodyFacesPositiveX() const { return CharacterUtil::IsFacingPositiveX(Body().rotation().eulerAngles().y); }
    // The animator's speed parameter from the body's velocity plus the move velocity x 2.8.
    void SetSpeedFrom(const engine::Vector3& velocity, float scale) const {
        Self().Animation().SetSpeedParameter(Body().velocity() + velocity * MoveSpeedGain, scale);
    }
    static constexpr float MoveSpeedGain = 2.8f;
    // How long a leap keeps the body off the ground, seconds.
    static constexpr float LeapUngroundedSeconds = 0.2f;
    // Stops, launches the body at (forward + up) x the owner's leap speed, keeps it ungrounded a
    // moment and plays the animation.
    void Leap(int animation) const {
        KindCCharacter& owner = Self();
        RootMotionBridge& motor = owner.Motor();
        motor.SetMoveInput(engine::Vector3::zero());
        RigidMoverBody& body = *motor.Motor();
        body.SetVerticalVelocity((owner.transform()->forward() + engine::Vector3::up()) *
                                 static_cast<float>(owner.LeapSpeed));
        body.ForceUngrounded(LeapUngroundedSeconds);
        owner.Animation().CrossFade(animation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
};

// A kind-C state whose id is Id (also the event that leads into it).
template <int32_t Id>
class KindCStateOf : public KindCState {
public:
    int32_t StateId() const override { return Id; }
};

}  // namespace orvane
