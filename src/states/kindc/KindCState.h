#pragma once

#include "character/CharacterAnimation.h"
#include "character/CharacterEvent.h"
#include "character/CharacterState.h"
#include "character/CharacterUtil.h"
#include "states/kindc/KindCCharacter.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <cstdint>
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

protected:
    void Send(int32_t event) { this->Machine().SendEvent(ToEvent(event)); }
    KindCCharacter& Self() const { return this->Owner(); }
    engine::AnimatorStateInfo CurrentAnimation() const { return Self().Animation().GetCurrentStateInfo(); }
    bool IsPlayer() const { return Self().CompareTag(CharacterBase::kPlayerSideTag); }
    engine::Rigidbody& Body() const {
        const engine::Ref<engine::Rigidbody> body = Self().GetCachedComponent();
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
