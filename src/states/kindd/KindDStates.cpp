/*
 * Runs the everyday states of the kind-D character: hover idle, move, sprint, attack, special
 * animation and pose. Input and commands arrive through the handlers; the idle stores them and
 * acts in its next update, while move and sprint turn input into a carrier velocity at once. The
 * states share the visual root and HoverOffset on the owner, so the idle and the action states put
 * the root back in place on leaving.
 */
#include "states/kindd/KindDStates.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/animation/CharacterAnimation.h"
#include "character/ride/ConstraintCarrier.h"
#include "character/player/PlayerController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace orvane {

namespace {

// SpecialAction is both the number given to CrossFadeExact and an index into ShortStateNames, so
// the two numberings must stay in step.
constexpr int SpecialHover = 0;
constexpr int SpecialAction = 1;
constexpr int SpecialPose = 2;
constexpr float SpecialTransition = 0.1f;
const engine::Vector3 RestPosition(0.0f, 1.0f, 0.0f);

void ResetVisualRoot(KindDCharacter& owner) {
    owner.VisualRoot->set_localPosition(RestPosition);
    owner.HoverOffset = 0.0f;
}

}  // namespace

void KindDHoverIdleState::OnEnter() {
    KindDCharacter& owner = Owner();
    owner.SetVelocity(engine::Vector3(0.0f, 0.0f, 0.0f));
    // Input and commands from an earlier stay are forgotten, so a command held back by move input
    // is lost once the move has begun.
    pendingEvent_ = -1;
    lastInput_ = engine::Vector2(0.0f, 0.0f);
    if (owner.Flag13() && !owner.Controller->ControlledBody) {
        Send(60);
        return;
    }
    // The transfer leaves the root at its entry offset, so the rest position is restored before
    // the base height is read from it.
    if (owner.PreviousStateId() == 58) {
        ResetVisualRoot(owner);
        hoverPhase_ = 0.0f;
    }
    owner.Carrier->ResetRotations();
    // Taking off the offset keeps the bob from adding up: a root at 1.15 with an offset of 0.15
    // gives a base of 1.0.
    baseHeight_ = owner.VisualRoot->localPosition().y - owner.HoverOffset;
    owner.Animation().CrossFadeExact(SpecialHover, SpecialTransition, 0.0f);
}

void KindDHoverIdleState::OnUpdate() {
    KindDCharacter& owner = Owner();
    engine::Rigidbody& body = owner.GetCachedComponent().Checked();
    const bool constrained = owner.IsConstrained();
    if (constrained && !body.IsSleeping()) body.Sleep();
    else if (body.IsSleeping()) body.WakeUp();

    if (lastInput_ != engine::Vector2(0.0f, 0.0f) && pendingEvent_ != 60) {
        Send(1);
        return;
    }
    // The pending event stays: one without a transition is sent again every update.
    if (pendingEvent_ != -1) Send(pendingEvent_);
    if (constrained) {
        wasConstrained_ = true;
        return;
    }
    if (wasConstrained_) {
        baseHeight_ = owner.VisualRoot->localPosition().y;
        wasConstrained_ = false;
    }
    // The cosine starts at its peak, so with base 1 the root begins near 1.2 and swings down to
    // 0.8; a full cycle takes 2π / 3, about 2.1 seconds.
    hoverPhase_ += engine::Time::deltaTime() * PhaseRate;
    const float offset = std::cos(hoverPhase_) * Amplitude;
    engine::Vector3 position = owner.VisualRoot->localPosition();
    position.y = baseHeight_ + offset;
    owner.VisualRoot->set_localPosition(position);
    owner.HoverOffset = offset;
}

void KindDHoverIdleState::OnExit() {
    ResetVisualRoot(Owner());
    hoverPhase_ = 0.0f;
}

void KindDMoveState::HandleMoveInput(const engine::Vector2& input) {
    KindDCharacter& owner = Owner();
    if (input.sqrMagnitude() <= 0.0f) {
        Send(0);
        return;
    }
    // The velocity below is still set at move speed after this event; the sprint replaces it with
    // its next input.
    if (owner.Flag16()) Send(61);
    const float speed = owner.MoveSpeed();
    owner.SetVelocity(engine::Vector3(input.x * speed, 0.0f, input.y * speed));
}

void KindDSprintState::HandleMoveInput(const engine::Vector2& input) {
    KindDCharacter& owner = Owner();
    if (input.sqrMagnitude() > 0.0f && owner.Flag16()) {
        const float speed = owner.SprintSpeed();
        owner.SetVelocity(engine::Vector3(input.x * speed, 0.0f, input.y * speed));
    } else {
        // Letting go of sprint while still steering also ends here; the idle stops the character
        // and sends 1 once new input arrives.
        Send(0);
    }
}

template <int32_t Id>
void KindDActionStateOf<Id>::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // The name test keeps another animation's finished state, seen during the cross-fade, from
    // ending the action early.
    if (AnimStateInfoExt::IsFinished(info) && info.IsName(CharacterAnimation::ShortStateNames()[SpecialAction]))
        this->Send(0);
}

template <int32_t Id>
void KindDActionStateOf<Id>::OnExit() {
    KindDCharacter& owner = this->Owner();
    // Done on every way out, so an attack cut short by 60 does not leave its collider on.
    owner.SetAttackColliderEnabled(false);
    engine::Vector3 position = owner.VisualRoot->localPosition();
    position.x = 0.0f;
    position.z = 0.0f;
    owner.VisualRoot->set_localPosition(position);
}

// The template's members are defined in this source file, so an action state with a new id needs
// its own line here.
template class KindDActionStateOf<17>;
template class KindDActionStateOf<39>;

void KindDAttackState::OnEnter() {
    KindDCharacter& owner = Owner();
    owner.SetVelocity(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (owner.Flag13()) {
        Send(60);
        return;
    }
    owner.Animation().CrossFadeExact(SpecialAction, SpecialTransition, 0.0f);
}

void KindDAttackState::OnRelayTick1() { Owner().SetAttackColliderEnabled(true); }

void KindDSpecialAnimState::OnEnter() {
    KindDCharacter& owner = Owner();
    owner.SetVelocity(engine::Vector3(0.0f, 0.0f, 0.0f));
    owner.Animation().CrossFadeExact(SpecialAction, SpecialTransition, 0.0f);
}

void KindDPoseState::OnEnter() { Owner().Animation().CrossFadeExact(SpecialPose, SpecialTransition, 0.0f); }

}  // namespace orvane
