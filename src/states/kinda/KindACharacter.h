#pragma once

#include <cstdint>
#include <memory>

#include "character/machine/FsmCharacter.h"
#include "character/modules/HitLogHolder.h"
#include "character/modules/ReturnOnFinishModule.h"
#include "character/utilities/YawCache.h"
#include "gameplay/KindACharacterLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace orvane {

// The character class of kind A, the main kind (kinds 1 to 5 and 9 to 21, variants 1 to 5). Its
// set-up fills the new machine with the common table, the per-kind table (a head, the block of the
// kind and variant, a tail), the any-state hit reactions and the start state its status asks for.
// Kind-A characters face along +x or -x (yaw 90 or 270).
class KindACharacter : public FsmCharacter<KindACharacter> {
public:
    static constexpr int32_t SpecialKindA = 18;
    static constexpr int32_t SpecialKindB = 19;
    static constexpr int64_t SpecialCharacterIdA = 100901;
    static constexpr int64_t SpecialCharacterIdB = 106901;
    // The downward ray of GetGroundDistance.
    static constexpr float GroundRayLength = 10.0f;
    // The camera shake of an adjusted attack record: 12 frames, both gains 1.
    static constexpr int32_t AdjustShakeFrames = 12;
    static constexpr int32_t AdjustedParamA = 6;
    // The command that turns the character round.
    static constexpr int32_t TurnCommand = 15;

    // The link component on the character's object (found by the set-up when not set).
    engine::Ref<KindACharacterLink> Link;
    // Sends event 0 to the machine when a state's animation has played through; kept for the states.
    std::shared_ptr<ReturnOnFinishModule> ReturnModule;
    // Carries the character's hit log for the states.
    std::shared_ptr<orvane::HitLogHolder> HitLogHolder;
    // Gates the one-time detachment of the visual parts.
    bool AllowDetach = true;
    // Cleared while an event of the character's script holder plays.
    bool ActiveFlag = true;
    // The part that keeps the side-view yaw while the character turns round.
    engine::Ref<engine::GameObject> FixedFacingPart;
    // The body row whose sound set the character's own sounds come from.
    int64_t SoundRowId = 0;
    // A body the player may take from the start (the character base's selectable flag, set by the
    // set-up); otherwise only a body kept lying where it was downed is selectable.
    bool SelectableAtStart = false;
    // Seconds spent down, kept across hits while lying; the downed states reset it when they end.
    float DownedTime = 0.0f;

    // The link's mover, resolved again only when the mover holder's motor changes; a null access
    // without one.
    RootMotionBridge& Bridge() const;
    // The stamina of the parameter component as its flags (the exhausted test), resolved again only
    // when the stamina changes; a null access without one.
    IRangeFlags& StaminaFlags() const;

    // Kind 18 or 19, or one of the two special character ids (read through the component
    // bundle's parameter calculator; a null access when it is missing).
    bool IsSpecialKind() const;
    // False when value is below required (the gate is not read); otherwise true unless the gate
    // status is depleted.
    bool HasEnough(int32_t value, int32_t required) const;
    // The distance down to the nearest ground-tagged collider within GroundRayLength, 0 when there
    // is none.
    float GetGroundDistance() const;
    // Turns the character round (command 15 to itself, the input into the mover) when the input's x
    // points against the facing; false while turning is locked or the mover turns by itself.
    bool TryTurn(const engine::Vector2& input) override;
    // The link's hit log.
    engine::Ref<HitTargetLog> HitLog() override;
    // While AllowDetach is set, the framework's one-time detachment of the visual parts.
    void DetachPartsOnce() override;
    // Shakes the camera, sets ParamA to 6 and doubles ParamC; the same record.
    std::shared_ptr<AttackSpec> AdjustAttackRecord(const std::shared_ptr<AttackSpec>& attack) override;

    static void DescribeFields(engine::Fields<KindACharacter>& f);

    // Rebuilds ReturnModule and HitLogHolder for the machine; states keep the modules they hold.
    virtual void BindMachineHooks(Machine& machine);

    // The machine's own set-up operation (of the character base) is another one.
    using CharacterBase::FinishStateMachine;

protected:
    KindACharacter& GetMachineOwner() override { return *this; }
    // Link, the two shared modules, both tables, then the any-state transitions, the states'
    // initialisation and the start state. option is the restored flag.
    void BuildStateMachine(Machine& machine, bool option) override;
    // Kind A adds nothing to the framework's highlight, pause and hit-feedback hooks.
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(KindACharacter&, const engine::Ref<CharacterBase>&, const AttackSpec&, int32_t) override {}
    void ApplyHitKnockback(KindACharacter&, const engine::Ref<CharacterBase>&, float, float, int32_t) override {}

    // The common table: the same for every kind and variant.
    virtual void CommonTransitions(Machine& machine);
    // The per-kind table: the head, the block of the kind (none outside 1-5 and 9-21), the tail.
    virtual void BuildTransitions(Machine& machine);

    // The group parts of the per-kind blocks, one per special state.
    void AddSpecialTransitions29a(Machine& machine);
    void AddSpecialTransitions29b(Machine& machine);
    void AddSpecialTransitions29e(Machine& machine);
    void AddSpecialTransitions29f(Machine& machine);
    void AddSpecialTransitions29g(Machine& machine);

private:
    mutable const void* bridgeSource_ = nullptr;
    mutable RootMotionBridge* bridge_ = nullptr;
    mutable const void* staminaSource_ = nullptr;
    mutable IRangeFlags* staminaFlags_ = nullptr;

    // The id of the character component's parameter calculator; a null access without one.
    int64_t CharacterId() const;
    // The return module (its callback sends event 0 to machine) and the hit-log holder.
    void MakeSharedModules(Machine& machine);
    // The any-state transitions, the states' initialisation and the start state.
    void FinishStateMachine(Machine& machine, bool restored);

    // The yaw of the rotation TryTurn last read.
    YawCache yaw_;
};

}  // namespace orvane
