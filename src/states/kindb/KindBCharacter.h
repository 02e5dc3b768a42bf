#pragma once

#include "character/machine/FsmCharacter.h"
#include "character/utilities/YawCache.h"
#include "gameplay/KindBCharacterLink.h"

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvane {

class AttackSpec;
class IRangeFlags;
class RigidMoverBody;
class RootMotionBridge;

// The character class of kind B. Its machine holds two tables at once: the main table (the main
// idle, combat, hits, down and defeat) and the second table (the second idle with its locomotion,
// attacks and the control switch); event 9 moves between the two idles and the any-state hit
// transitions lead into the main table from everywhere. The start state follows the character's
// persistent status. Kind-B characters face along +x or -x (yaw 90 or 270).
class KindBCharacter : public FsmCharacter<KindBCharacter> {
public:
    // The downward ray of GetGroundDistance.
    static constexpr float GroundRayLength = 10.0f;
    // Command 13 (the dodge) this close above the ground becomes the recovery command 69.
    static constexpr float RecoveryHeight = 0.5f;
    static constexpr int32_t DodgeCommand = 13;
    static constexpr int32_t TurnCommand = 15;
    static constexpr int32_t RecoveryCommand = 69;

    // The link component on the character's object (found by the set-up when not set).
    engine::Ref<KindBCharacterLink> Link;
    // Speed factor of the leap attacks: launch velocity = (forward + up) x this.
    int32_t LeapSpeed = 5;
    // Seconds spent down.
    float DownTime = 0.0f;

    KindBCharacter() = default;

    static void DescribeFields(engine::Fields<KindBCharacter>& f);

    // --- Owner facilities (through the link; a null access without it or the part) ----------------
    CharacterAnimation& Animation() const { return *Link->Animation; }
    // Inline: every moving frame asks for it several times (the link and the motor's liveness are
    // read each time, so a destroyed or replaced motor is seen at once).
    RootMotionBridge& Motor() const { return *Link->Motor; }
    // The motor's rigid-body mover.
    RigidMoverBody& Body() const;
    // CharacterParams::FromComponentB of the link.
    CharacterParams& Params() const;
    StatusSetup& Status() const { return *Link->Status; }
    // Flag query 4 of the stamina: true = exhausted.
    IRangeFlags& StaminaGate() const { return Link->StaminaGate(); }
    // Flag query 4 of the health: true = depleted.
    IRangeFlags& Health() const { return Link->Health(); }
    // The stamina regeneration; may be none (callers skip it then).
    StateFlagTimer* StaminaRegen() const { return Link ? Link->StaminaRegen.get() : nullptr; }
    GroundSurfaceEffects& GroundEffects() const { return *Link->GroundEffects; }
    const engine::Ref<engine::Transform>& FixedFacingPart() const { return Link->FixedFacingPart; }
    const engine::Ref<engine::Transform>& EffectAnchor() const { return Link->EffectAnchor; }
    const engine::Ref<engine::GameObject>& FlashPrefab() const { return Link->FlashPrefab; }
    const engine::Ref<engine::Transform>& FlashPoint() const { return Link->FlashPoint; }
    // The link's auxiliary object (the framework's accessor of the parts' auxiliary slot).
    engine::Ref<engine::Object> AuxiliaryObject() const { return Link->Auxiliary; }

    // The y Euler angle of the character's rotation, degrees in [0, 360).
    float Yaw() const;
    // Whether Status is the character component of the status registry's active body.
    bool IsActiveBody() const;
    // Whether the character carries the player tag.
    bool IsPlayerSide() const { return CompareTag(kPlayerSideTag); }
    // The stamina regeneration rate of the settings for this character: the active body's or the
    // other characters'.
    float RegenRate() const;

    // --- Operations -------------------------------------------------------------------------------
    // Turns the character round (command 15 to itself, the input into the mover) when the input's x
    // points against the facing; false while turning is locked or the mover turns by itself.
    bool TryTurn(const engine::Vector2& input) override;
    // False when value is below required (the gate is not read); otherwise true unless the stamina
    // is exhausted.
    bool HasEnough(int32_t value, int32_t required) const;
    // The distance down to the nearest ground-tagged collider within GroundRayLength, 0 when there
    // is none.
    float GetGroundDistance() const;
    // The command-input hook, the near-ground conversion: command 13 while 0 < ground distance <= 0.5
    // and the health is not depleted becomes command 69 to itself and ends the motor's hold.
    void OnCommandInput(int32_t command) override;
    // No kind-B state calls the framework's action-command operation.
    void OnActionCommand(int32_t /*command*/) override {}
    // The hit log on the character's object.
    engine::Ref<HitTargetLog> HitLog() override;

    // --- Machine set-up ---------------------------------------------------------------------------
    // The second table (registered first) and the main table, in table order.
    virtual void RegisterSecondTable(Machine& machine);
    virtual void RegisterMainTable(Machine& machine);
    // The any-state transitions, the states' initialisation, then the start state: downed when the
    // status is knocked out, else the main idle when preferMainMode or the status asks for the main
    // mode, else (and without a status) the second idle.
    void RegisterAnyTransitionsAndStart(Machine& machine, bool preferMainMode);

protected:
    KindBCharacter& GetMachineOwner() override { return *this; }
    // The link, both tables through virtual dispatch, then the any-state transitions and start.
    void BuildStateMachine(Machine& machine, bool preferMainMode) override;
    // Kind B adds nothing to the framework's highlight, pause and hit-feedback hooks.
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(KindBCharacter&, const engine::Ref<CharacterBase>&, const AttackSpec&, int32_t) override {}
    void ApplyHitKnockback(KindBCharacter&, const engine::Ref<CharacterBase>&, float, float, int32_t) override {}

private:
    enum class StartState { Downed, MainIdle, SecondIdle };
    void RegisterAnyTransitions(Machine& machine);
    static void SetStartState(Machine& machine, StartState start);
    StartState ChooseStartState(bool preferMainMode) const;

    // The yaw of the rotation Yaw last read.
    mutable YawCache yaw_;
};

}  // namespace orvane
