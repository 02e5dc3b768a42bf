#pragma once

#include "character/machine/FsmCharacter.h"
#include "states/kindd/KindDCharacterComponent.h"

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace orvane {

class CharacterColliderSwitch;
class ConstraintCarrier;
class PlayerController;
class KindDParams;

// The character class of kind D: the small hovering character the player steers while no host
// body is controlled, and that enters and leaves the bodies the player takes over. One table of 29
// transitions, no any-state transitions, the hover idle as the start state. Its states move it
// through the carrier's velocity, not a mover.
class KindDCharacter : public FsmCharacter<KindDCharacter> {
public:
    // The body the soul drives; empty while it drives none.
    engine::Ref<CharacterBase> DrivenBody;

    // Copied from Body when the machine is built.
    engine::Ref<ConstraintCarrier> Carrier;
    engine::Ref<PlayerController> Controller;
    // Set in the scene.
    engine::Ref<KindDCharacterComponent> Body;
    // The character's own parameter holder, the component the framework keeps with the character
    // (found on its object by the set-up when not set); usually Body itself.
    engine::Ref<ParameterHolder> Parts;
    engine::Ref<engine::Object> AuxiliaryObject;
    // The visible root: local (0, 1, 0) at rest, its y hovers.
    engine::Ref<engine::Transform> VisualRoot;
    // The hover offset now added to the visual root's height.
    float HoverOffset = 0.0f;

    static void DescribeFields(engine::Fields<KindDCharacter>& f);

    // Owner facilities (a null access without Body or the part).
    CharacterAnimation& Animation() const { return *Body->Animation; }
    engine::Transform& Model() const { return *Body->Model; }
    CharacterColliderSwitch& AttackCollider() const { return *Body->AttackCollider; }
    // The parameter block of Body (the switch durations); throws engine::NullReferenceException when
    // it is no KindDParams.
    KindDParams& Params() const;
    // The parameter block of Parts (the move and sprint speeds); the same failure.
    KindDParams& ComponentParams() const;
    // Single values of the two blocks, with the same failure: the speeds of ComponentParams, the
    // durations of Params.
    float MoveSpeed() const;
    float SprintSpeed() const;
    float SwitchInDuration() const;
    float TransferDuration() const;
    // AttackCollider().SetEnabled(enabled).
    void SetAttackColliderEnabled(bool enabled) const;
    // The carrier's push (ConstraintCarrier::velocityOverride).
    void SetVelocity(const engine::Vector3& velocity);
    // Whether the carrier's position constraint is active.
    bool IsConstrained() const;

    engine::Ref<engine::Object> GetAuxiliaryObject() const { return AuxiliaryObject; }

    // The table, in table order.
    virtual void RegisterTable(Machine& machine);
    static void InitializeMachine(Machine& machine);

protected:
    KindDCharacter& GetMachineOwner() override { return *this; }
    // Parts when not set, carrier and controller from Body, the table through virtual dispatch, then
    // initialisation.
    void BuildStateMachine(Machine& machine, bool option) override;
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(KindDCharacter&, const engine::Ref<CharacterBase>&, const AttackSpec&, int32_t) override {}
    void ApplyHitKnockback(KindDCharacter&, const engine::Ref<CharacterBase>&, float, float, int32_t) override {}
};

}  // namespace orvane
