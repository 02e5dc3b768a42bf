/*
 * Entry saves the collider's size, shrinks it and launches the body; the animator callback sends
 * event 0 once the roll's own clip has finished, and exit restores the size from the saved fields.
 */
#pragma once

#include "states/kinda/defence/KindADefenceParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"

#include <cstdint>

namespace orvane {

// A roll that halves the body's capsule (radius, height and the centre's height) while it plays and
// launches the body along the desired velocity; every exit gives the capsule back. Id, animation and
// speed come from the derived roll.
template <int32_t Id, int32_t AnimationIndex>
class KindACapsuleRollState : public KindAStateOf<Id> {
public:
    static constexpr int32_t Animation = AnimationIndex;

protected:
    virtual float Speed(const KindACharacter& owner) const = 0;

    void OnEnter() override {
        KindACharacter& owner = this->Owner();
        engine::CapsuleCollider& capsule = Capsule(owner);
        // All three values are copied before the first setter runs, because exit writes these
        // copies back.
        savedRadius_ = capsule.radius();
        savedHeight_ = capsule.height();
        savedCenter_ = capsule.center();
        capsule.set_radius(savedRadius_ * 0.5f);
        capsule.set_height(savedHeight_ * 0.5f);
        // Halving the centre's height along with the capsule keeps a base at 0 in place: height
        // 1.8 with centre 0.9 becomes 0.9 with 0.45, and the lower end stays at 0.
        capsule.set_center(engine::Vector3(savedCenter_.x, savedCenter_.y * 0.5f, savedCenter_.z));
        KindADefenceParts::CrossFade(owner, Animation, CharacterAnimation::DefaultTransitionRequest);
        RootMotionBridge& mover = KindADefenceParts::Mover(owner);
        // Copied before the input is zeroed, else the launch would be zero. Its length counts: 0.5
        // at speed 6 launches at 3.
        const engine::Vector3 v = mover.MoveInput();
        mover.SetMoveInput(engine::Vector3::zero());
        RigidMoverBody& body = KindADefenceParts::Body(owner);
        body.SetVerticalVelocity(v * Speed(owner));
        body.ForceUngrounded(0.2f);
        saved_ = true;
    }

    void OnExit() override {
        KindACharacter& owner = this->Owner();
        // Until an entry has saved a size the fields hold 0, and writing them would collapse the
        // collider.
        if (saved_) {
            engine::CapsuleCollider& capsule = Capsule(owner);
            capsule.set_radius(savedRadius_);
            capsule.set_height(savedHeight_);
            capsule.set_center(savedCenter_);
        }
        KindADefenceParts::Body(owner).EnableGroundSnapping();
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (KindADefenceParts::IsFinished(info, Animation)) this->Machine().SendEvent(ToEvent(0));
    }

private:
    static engine::CapsuleCollider& Capsule(const KindACharacter& owner) {
        return KindADefenceParts::Link(owner).BodyCollider.Checked();
    }

    float savedRadius_ = 0.0f;
    float savedHeight_ = 0.0f;
    engine::Vector3 savedCenter_;
    bool saved_ = false;
};

}  // namespace orvane
