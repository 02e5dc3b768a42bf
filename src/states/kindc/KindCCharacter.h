#pragma once

#include "character/machine/FsmCharacter.h"
#include "character/utilities/YawCache.h"
#include "gameplay/KindCCharacterLink.h"

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>

namespace orvane {

class IFloatRange;
class IIntRange;
class IRangeFlags;

// The character class of kind C. Its set-up fills the new machine with two tables at once: the
// second table (the second idle, its locomotion, attacks, item action, clip, timed loop and the
// control switch) and the main table (the main idle with its locomotion, attacks, guard and
// finishing blow, and every hit, down and defeat reaction), then the any-state hit reactions and
// the start state its status asks for. Kind C turns round at once (TryTurn), keeping its
// fixed-facing part where it was; it has no turn states.
class KindCCharacter : public FsmCharacter<KindCCharacter> {
public:
    // The downward ray of GetGroundDistance.
    static constexpr float GroundRayLength = 10.0f;
    // Command 13 this close above the ground becomes the recovery command.
    static constexpr float NearGroundDistance = 0.5f;
    static constexpr int32_t DodgeCommand = 13;
    static constexpr int32_t RecoveryCommand = 69;
    // The two facings, yaw in radians.
    static constexpr float PositiveXYaw = 1.5707964f;
    static constexpr float NegativeXYaw = 4.712389f;

    // The link component on the character's object (found by the set-up when not set).
    engine::Ref<KindCCharacterLink> Link;
    // Launch speed factor of the leap attacks: the body leaps at (forward + up) x LeapSpeed.
    int32_t LeapSpeed = 5;
    // Seconds spent down.
    float DownTime = 0.0f;

    static void DescribeFields(engine::Fields<KindCCharacter>& f);

    // --- Facilities of the states (each a null access when the link lacks it) ---------------------
    CharacterAnimation& Animation() const;
    RootMotionBridge& Motor() const;
    // The parameter record of the link (CharacterParams::FromComponentB).
    CharacterParams& Params() const;
    StatusSetup& Status() const;
    // True while the stamina is exhausted.
    bool StaminaGate() const;
    IIntRange& Health() const;
    bool HealthDepleted() const;
    IIntRange& DownGauge() const;
    StateFlagTimer& StaminaRegen() const;
    // The component the footstep and landing effects are played for.
    const engine::Component& GroundEffects() const { return *this; }
    engine::Ref<engine::Transform> FixedFacingPart() const;
    engine::Ref<engine::GameObject> FlashPrefab() const;
    engine::Ref<engine::Transform> FlashPoint() const;
    // The link's auxiliary object.
    engine::Ref<engine::Object> AuxiliaryObject() const;

    // Whether Status is the character component of the registry's active body.
    bool IsActiveBody() const;
    // The stamina regeneration factor of the settings for this body: the active body's, or the
    // other characters' (1 without settings).
    float RegenRate() const;
    // Starts the stamina regeneration at RegenRate.
    void StartRegeneration() const;

    // --- Operations -------------------------------------------------------------------------------
    // Turns the body to the other side at once when the input's x points against the facing (a yaw
    // of 0, 180 or 360 counts as both sides, the +x side tested first); the fixed-facing part keeps
    // its world rotation. False while turning is locked or the motor turns by itself.
    bool TryTurn(const engine::Vector2& input) override;
    // False when value is below required; otherwise true unless the stamina is exhausted.
    bool HasEnough(int32_t value, int32_t required) const;
    // The distance down to the nearest ground-tagged collider within GroundRayLength, 0 without one.
    float GetGroundDistance() const;
    // The command-input hook: command 13 close above the ground (0 < distance <= 0.5) with health
    // left becomes command 69, and the jump hold is released.
    void OnCommandInput(int32_t command) override;
    // No kind-C state calls the framework's action-command operation.
    void OnActionCommand(int32_t /*command*/) override {}
    engine::Ref<HitTargetLog> HitLog() override;

    // The three registration steps of the set-up, in this order.
    virtual void RegisterSecondTable(Machine& machine);
    virtual void RegisterMainTable(Machine& machine);
    // The any-state hit reactions, the states' initialisation and the start state: downed when the
    // status says knocked out, the main idle when it or preferMainMode asks for the main mode, the
    // second idle otherwise and without a status.
    virtual void RegisterAnyTransitionsAndStart(Machine& machine, bool preferMainMode);

    using CharacterBase::FinishStateMachine;

protected:
    KindCCharacter& GetMachineOwner() override { return *this; }
    // Finds the link when it is not set, then the three registration steps.
    void BuildStateMachine(Machine& machine, bool preferMainMode) override;
    // Kind C adds nothing to the framework's highlight, pause and hit-feedback hooks.
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(KindCCharacter&, const engine::Ref<CharacterBase>&, const AttackSpec&, int32_t) override {}
    void ApplyHitKnockback(KindCCharacter&, const engine::Ref<CharacterBase>&, float, float, int32_t) override {}

private:
    KindCCharacterLink& LinkRef() const;

    // The y Euler angle of the transform's rotation, degrees in [0, 360).
    float Yaw() const;

    // The yaw of the rotation Yaw last worked on.
    mutable YawCache yaw_;
    // The stamina value whose flags StaminaGate last looked up (held, so that it names that value).
    mutable std::shared_ptr<IFloatRange> gateSource_;
    mutable const IRangeFlags* gateFlags_ = nullptr;
};

}  // namespace orvane
