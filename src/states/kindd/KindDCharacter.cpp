/*
 * Gives a kind-D character its transition table and looks up the tuning values its states use.
 * Building the machine copies the carrier and controller out of Body, registers the table,
 * initialises the states and starts in the hover idle. From then on the states reach the scene
 * through this owner: velocity goes to the carrier, speeds come from the block of Parts, and
 * switch durations from the block of Body. Neither block is checked during the build, so a missing
 * or wrong one shows only when a state first reads a value.
 */
#include "states/kindd/KindDCharacter.h"

#include "character/CharacterEvent.h"
#include "character/animation/CharacterAnimation.h"
#include "character/player/PlayerController.h"
#include "character/ride/ConstraintCarrier.h"
#include "states/kindd/CharacterColliderSwitch.h"
#include "states/kindd/KindDParams.h"
#include "states/kindd/KindDStates.h"
#include "states/kindd/KindDSwitchStates.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Reads through Body, which must be set. The block is looked up and cast again on each call, so
// nothing here goes stale when it is exchanged.
KindDParams& KindDCharacter::Params() const {
    auto* params = dynamic_cast<KindDParams*>(Body->GetParameterSetB());
    if (!params) throw engine::NullReferenceException("The kind-D component holds no kind-D parameter block.");
    return *params;
}

KindDParams& KindDCharacter::ComponentParams() const {
    // An unset Parts gives null just as a block of another type does, so both end in the throw
    // below.
    auto* params = Parts ? dynamic_cast<KindDParams*>(Parts->GetParameterSetB()) : nullptr;
    if (!params) throw engine::NullReferenceException("The kind-D character's own component holds no kind-D parameter block.");
    return *params;
}

float KindDCharacter::MoveSpeed() const { return ComponentParams().MoveSpeed; }
float KindDCharacter::SprintSpeed() const { return ComponentParams().SprintSpeed; }
float KindDCharacter::SwitchInDuration() const { return Params().SwitchInDuration; }
float KindDCharacter::TransferDuration() const { return Params().TransferDuration; }

void KindDCharacter::SetAttackColliderEnabled(bool enabled) const { AttackCollider().SetEnabled(enabled); }

void KindDCharacter::SetVelocity(const engine::Vector3& velocity) { Carrier->velocityOverride = velocity; }

bool KindDCharacter::IsConstrained() const { return Carrier->IsRiding(); }

// Each row reads: from the first state, to the second, on this event. Several events may share a
// target: 17, 20 and 63 all lead from the idle to the attack, though only the idle has a row for
// 63.
void KindDCharacter::RegisterTable(Machine& machine) {
    machine.AddTransition<KindDHoverIdleState, KindDMoveState>(ToEvent(1));
    machine.AddTransition<KindDHoverIdleState, KindDAttackState>(ToEvent(17));
    machine.AddTransition<KindDHoverIdleState, KindDAttackState>(ToEvent(20));
    machine.AddTransition<KindDHoverIdleState, KindDAttackState>(ToEvent(63));
    machine.AddTransition<KindDHoverIdleState, KindDPoseState>(ToEvent(5));
    machine.AddTransition<KindDHoverIdleState, KindDSpecialAnimState>(ToEvent(39));
    machine.AddTransition<KindDHoverIdleState, KindDSwitchInState>(ToEvent(60));
    machine.AddTransition<KindDHoverIdleState, KindDSwitchTransferState>(ToEvent(58));
    machine.AddTransition<KindDMoveState, KindDHoverIdleState>(ToEvent(0));
    machine.AddTransition<KindDMoveState, KindDSprintState>(ToEvent(61));
    machine.AddTransition<KindDMoveState, KindDAttackState>(ToEvent(17));
    machine.AddTransition<KindDMoveState, KindDAttackState>(ToEvent(20));
    machine.AddTransition<KindDMoveState, KindDSwitchInState>(ToEvent(60));
    machine.AddTransition<KindDMoveState, KindDSwitchTransferState>(ToEvent(58));
    machine.AddTransition<KindDMoveState, KindDPoseState>(ToEvent(5));
    machine.AddTransition<KindDMoveState, KindDSpecialAnimState>(ToEvent(39));
    // The sprint has no row to the move or to the transfer: it drops to the idle on 0, and events
    // 1 or 58 lead on from there.
    machine.AddTransition<KindDSprintState, KindDHoverIdleState>(ToEvent(0));
    machine.AddTransition<KindDSprintState, KindDAttackState>(ToEvent(17));
    machine.AddTransition<KindDSprintState, KindDAttackState>(ToEvent(20));
    machine.AddTransition<KindDSprintState, KindDSwitchInState>(ToEvent(60));
    machine.AddTransition<KindDSprintState, KindDPoseState>(ToEvent(5));
    machine.AddTransition<KindDSprintState, KindDSpecialAnimState>(ToEvent(39));
    // An attack has rows only for its end (0) and the switch-in (60), so no row lets move, pose or
    // special animation events cut it short.
    machine.AddTransition<KindDAttackState, KindDHoverIdleState>(ToEvent(0));
    machine.AddTransition<KindDAttackState, KindDSwitchInState>(ToEvent(60));
    machine.AddTransition<KindDSwitchInState, KindDHoverIdleState>(ToEvent(0));
    machine.AddTransition<KindDSwitchTransferState, KindDHoverIdleState>(ToEvent(0));
    machine.AddTransition<KindDPoseState, KindDHoverIdleState>(ToEvent(0));
    machine.AddTransition<KindDSpecialAnimState, KindDHoverIdleState>(ToEvent(0));
    machine.AddTransition<KindDSpecialAnimState, KindDSwitchInState>(ToEvent(60));
}

void KindDCharacter::InitializeMachine(Machine& machine) {
    machine.InitializeStates();
    machine.template SetStartState<KindDHoverIdleState>();
}

void KindDCharacter::BuildStateMachine(Machine& machine, bool) {
    if (!Parts) Parts = GetComponent<ParameterHolder>();
    // The states use these two copies from their first OnEnter, so they are set before the machine
    // starts. A later change to Body's references is not followed.
    Carrier = Body->Carrier;
    Controller = Body->Controller;
    RegisterTable(machine);
    InitializeMachine(machine);
}

void KindDCharacter::DescribeFields(engine::Fields<KindDCharacter>& f) {
    // Carrier and Controller are not listed because the build overwrites them from Body.
    f.Base<CharacterBase>()("Body", &KindDCharacter::Body)("Parts", &KindDCharacter::Parts)(
        "VisualRoot", &KindDCharacter::VisualRoot);
}

void KindDCharacterComponent::DescribeFields(engine::Fields<KindDCharacterComponent>& f) {
    f("Animation", &KindDCharacterComponent::Animation)("Carrier", &KindDCharacterComponent::Carrier)(
        "Controller", &KindDCharacterComponent::Controller)("AttackCollider", &KindDCharacterComponent::AttackCollider)(
        "Model", &KindDCharacterComponent::Model)("Params", &KindDCharacterComponent::Params);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::KindDCharacter, KindDCharacter)
ENGINE_REGISTER_TYPE_NAMED(orvane::KindDCharacterComponent, KindDCharacterComponent)
