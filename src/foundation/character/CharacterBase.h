#pragma once

#include "foundation/hits/AttackSpec.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/hits/CharacterExtraData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <memory>

namespace orvane {

class HitTargetLog;

// What a hit of one reaction kind makes a character do.
struct HitReaction {
    enum class Kind { None, Reaction2, Reaction3, Event };
    Kind What = Kind::None;
    int32_t EventId = 0;  // with Kind::Event: 42/43 (front/behind), 49/50 for kind-4 hits

    bool operator==(const HitReaction&) const = default;
};

// Root component of every character: per-character state read and written by the action states,
// the hit resolution, the attack colliders and the AI, and the operations the framework implements.
class CharacterBase : public engine::MonoBehaviour {
public:
    CharacterBase();
    ~CharacterBase() override = default;

    // A command or event from input, AI, the HUD, an effect or another character.
    virtual void ReceiveCommand(int32_t command) = 0;
    // A move input; a zero vector stops.
    virtual void ReceiveMoveInput(const engine::Vector2& input) = 0;
    // The attack record to use for an attack this character makes.
    virtual std::shared_ptr<AttackSpec> AdjustAttackRecord(const std::shared_ptr<AttackSpec>& attack) = 0;

    int32_t LastSeenStateId() const { return lastSeenStateId_; }
    void SetLastSeenStateId(int32_t value) { lastSeenStateId_ = value; }
    int32_t PreviousStateId() const { return previousStateId_; }
    void SetPreviousStateId(int32_t value) { previousStateId_ = value; }

    // The id of the current action state, -1 without a state machine.
    virtual int32_t CurrentStateId() const = 0;
    // Whether the character's state machine runs.
    virtual bool IsMachineRunning() const = 0;

    bool ModuleFlagA() const { return moduleFlagA_; }
    void SetModuleFlagA(bool v) { moduleFlagA_ = v; }
    bool ModuleFlagB() const { return moduleFlagB_; }
    void SetModuleFlagB(bool v) { moduleFlagB_ = v; }
    bool IgnoreReactionKind2() const { return ignoreReactionKind2_; }
    void SetIgnoreReactionKind2(bool v) { ignoreReactionKind2_ = v; }
    bool Flag10() const { return flag10_; }
    void SetFlag10(bool v) { flag10_ = v; }
    bool Flag11() const { return flag11_; }
    void SetFlag11(bool v) { flag11_ = v; }
    bool Flag12() const { return flag12_; }
    void SetFlag12(bool v) { flag12_ = v; }
    bool Flag13() const { return flag13_; }
    void SetFlag13(bool v) { flag13_ = v; }
    bool StanceMode() const { return stanceMode_; }
    void SetStanceMode(bool v) { stanceMode_ = v; }
    bool CommandLatch() const { return commandLatch_; }
    void SetCommandLatch(bool v) { commandLatch_ = v; }
    bool Flag16() const { return flag16_; }
    void SetFlag16(bool v) { flag16_ = v; }
    bool ReactKinds2And3() const { return reactKinds2And3_; }
    void SetReactKinds2And3(bool v) { reactKinds2And3_ = v; }
    bool ReactKind3Only() const { return reactKind3Only_; }
    void SetReactKind3Only(bool v) { reactKind3Only_ = v; }
    bool ReactKind2Only() const { return reactKind2Only_; }
    void SetReactKind2Only(bool v) { reactKind2Only_ = v; }
    bool CountHits() const { return countHits_; }
    void SetCountHits(bool v) { countHits_ = v; }
    int32_t HitCount() const { return hitCount_; }
    void SetHitCount(int32_t v) { hitCount_ = v; }
    bool Flag22() const { return flag22_; }
    void SetFlag22(bool v) { flag22_ = v; }
    int32_t HitCountLimit() const { return hitCountLimit_; }
    void SetHitCountLimit(int32_t v) { hitCountLimit_ = v; }
    bool Flag24() const { return flag24_; }
    void SetFlag24(bool v) { flag24_ = v; }
    bool Flag25() const { return flag25_; }
    void SetFlag25(bool v) { flag25_ = v; }
    bool Flag26() const { return flag26_; }
    void SetFlag26(bool v) { flag26_ = v; }
    bool IsMoving() const { return isMoving_; }
    void SetIsMoving(bool v) { isMoving_ = v; }
    bool Flag28() const { return flag28_; }
    void SetFlag28(bool v) { flag28_ = v; }
    bool Flag29() const { return flag29_; }
    void SetFlag29(bool v) { flag29_ = v; }
    const std::shared_ptr<CharacterExtraData>& ExtraData() const { return extraData_; }
    void SetExtraData(std::shared_ptr<CharacterExtraData> v) { extraData_ = std::move(v); }
    bool IsAlly() const { return isAlly_; }
    void SetIsAlly(bool v) { isAlly_ = v; }
    bool IsFrozen() const { return isFrozen_; }
    // Told of each attack the character receives.
    virtual void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) = 0;
    void SetIsFrozen(bool v) { isFrozen_ = v; }
    bool IsTurnLocked() const { return isTurnLocked_; }
    void SetIsTurnLocked(bool v) { isTurnLocked_ = v; }
    // While set, the character's per-frame update waits while its linked script player is busy.
    bool TickGated() const { return tickGated_; }
    void SetTickGated(bool v) { tickGated_ = v; }
    // Set by the attack modules of attack states while they run.
    bool IsAttacking() const { return isAttacking_; }
    void SetIsAttacking(bool v) { isAttacking_ = v; }
    // Set by a kind-A set-up that starts the character lying down; gates command 29 in the forwarder.
    bool Selectable() const { return selectable_; }
    void SetSelectable(bool v) { selectable_ = v; }
    // Set while a state's guard-flag module runs.
    bool GuardFlag() const { return guardFlag_; }
    void SetGuardFlag(bool v) { guardFlag_ = v; }
    // The side a computer-controlled character fights on when it picks targets by side.
    bool SideFlag() const { return sideFlag_; }
    void SetSideFlag(bool v) { sideFlag_ = v; }
    // While set, the character's hits tip topple objects over.
    bool ToppleFlag() const { return toppleFlag_; }
    void SetToppleFlag(bool v) { toppleFlag_ = v; }
    // Set by event scripts: a running control switch is to end (states 58 and 59), the character is
    // in its resting posture, walks, and runs while it walks.
    bool ControlSwitchFlag = false;
    bool Resting = false;
    bool LocomotionFlag = false;
    bool RunFlag = false;
    // Set while a map change moves the character (the walk to an exit or into the new map).
    bool TravelFlag = false;
    // Battle flags: HoldFlag keeps the character in place during the battle flow's waits; while
    // CommandFlag is set the flow sends it no posture command; while IgnoreDamage is set ordinary
    // hits lower no HP.
    bool HoldFlag = false;
    bool CommandFlag = false;
    bool IgnoreDamage = false;
    // The component whose object carries the character's move-input source, when that is not the
    // character's own object.
    engine::Ref<engine::Component> InputRoot;
    // The attack the character received last; replaced by each hit.
    std::shared_ptr<AttackSpec> LastAttack;
    // While clear, a controlled body ignores a switch press towards a target.
    bool CanSwitchFromBody() const { return canSwitchFromBody_; }
    void SetCanSwitchFromBody(bool v) { canSwitchFromBody_ = v; }
    // Owner flags of the passive skills (kinds 4, 7, 19, 21, 23) and of the buffs (kinds 4 and 7
    // set B and the buff flag A); the action states read them.
    bool PassiveFlagA() const { return passiveFlagA_; }
    void SetPassiveFlagA(bool v) { passiveFlagA_ = v; }
    bool PassiveFlagB() const { return passiveFlagB_; }
    void SetPassiveFlagB(bool v) { passiveFlagB_ = v; }
    bool PassiveFlagC() const { return passiveFlagC_; }
    void SetPassiveFlagC(bool v) { passiveFlagC_ = v; }
    bool PassiveFlagD() const { return passiveFlagD_; }
    void SetPassiveFlagD(bool v) { passiveFlagD_ = v; }
    bool PassiveFlagE() const { return passiveFlagE_; }
    void SetPassiveFlagE(bool v) { passiveFlagE_ = v; }
    bool BuffFlagA() const { return buffFlagA_; }
    void SetBuffFlagA(bool v) { buffFlagA_ = v; }

    // The character's rigid body, fetched on first use (empty while the object has none).
    // Inline and by reference: the move states read it every frame.
    const engine::Ref<engine::Rigidbody>& GetCachedComponent() {
        if (!cachedBody_) cachedBody_ = GetComponent<engine::Rigidbody>();
        return cachedBody_;
    }

    // The tag of the player-side objects.
    static constexpr const char* kPlayerSideTag = "Player";

    // Plain fields set with the character.
    int32_t KindCode = 0;
    int32_t ConfigNumber() const { return configNumber_; }
    void SetConfigNumber(int32_t value) { configNumber_ = value; }
    engine::Ref<CharacterBase> LinkedCharacter;
    std::shared_ptr<CharacterComponentBundle> Components;

    // Which reaction a hit of a reaction kind causes, from the front or from behind.
    HitReaction ReactionFor(int32_t reactionKind, bool fromFront) const;
    // Hit counting: while counting, counts the hit and answers true (the hit does nothing more);
    // reaching a non-zero limit ends counting.
    bool AbsorbCountedHit();

    // Sets the character's looks up from its weapon kind, a weapon value, a visibility flag and the
    // placement variant; the kind classes that have looks override it.
    virtual void SetUpAppearance(int32_t weaponKind, int32_t weaponValue, bool flag, int32_t variant) {
        (void)weaponKind, (void)weaponValue, (void)flag, (void)variant;
    }

    // The framework's remaining operations (the kind classes implement them).
    // Turns the character round when the move input points against its facing; true when it turned.
    virtual bool TryTurn(const engine::Vector2& input) = 0;
    virtual void UpdateNow() = 0;
    virtual void SetTarget(const engine::Ref<CharacterBase>& target, bool keep) = 0;
    virtual void RunBehaviour(bool run) = 0;
    virtual void SetHighlight(bool on) = 0;
    // Forces the highlight profile of a mode on the character, or drops the forced mode; both apply
    // the highlight again. Nothing here; the state-machine characters implement them.
    virtual void SetHighlightOverride(int32_t mode) { (void)mode; }
    virtual void ClearHighlightOverride() {}
    virtual engine::Ref<HitTargetLog> HitLog() = 0;
    virtual void OnActionCommand(int32_t command) = 0;
    // The command-input hook: raised with every command the character receives, once the command has
    // gone on to the machine (FsmCharacter::ReceiveCommand). Nothing by default.
    virtual void OnCommandInput(int32_t command) { (void)command; }
    virtual void EnterRest() = 0;
    virtual void StopMoving() = 0;
    virtual void ClearCommands() = 0;
    virtual void ResetState() = 0;
    virtual void DetachPartsOnce() = 0;
    virtual void FinishStateMachine() = 0;
    virtual void RestoreControl() = 0;
    virtual void RefreshStatus() = 0;
    // The control switch took control of this character, or left it.
    virtual void OnControlTaken() {}
    virtual void OnControlReleased() {}

    static void DescribeFields(engine::Fields<CharacterBase>& f) {
        f("kindCode", &CharacterBase::KindCode)("configNumber", &CharacterBase::configNumber_)(
            "linkedCharacter", &CharacterBase::LinkedCharacter);
    }

private:
    int32_t configNumber_ = 0;
    int32_t lastSeenStateId_ = 0;
    int32_t previousStateId_ = 0;
    bool moduleFlagA_ = false;
    bool moduleFlagB_ = false;
    bool ignoreReactionKind2_ = false;
    bool flag10_ = false;
    bool flag11_ = false;
    bool flag12_ = false;
    bool flag13_ = false;
    bool stanceMode_ = false;
    bool commandLatch_ = false;
    bool flag16_ = false;
    bool reactKinds2And3_ = false;
    bool reactKind3Only_ = false;
    bool reactKind2Only_ = false;
    bool countHits_ = false;
    int32_t hitCount_ = 0;
    bool flag22_ = false;
    int32_t hitCountLimit_ = 0;
    bool flag24_ = false;
    bool flag25_ = false;
    bool flag26_ = false;
    bool isMoving_ = false;
    bool flag28_ = false;
    bool flag29_ = false;
    std::shared_ptr<CharacterExtraData> extraData_;
    bool isAlly_ = false;
    engine::Ref<engine::Rigidbody> cachedBody_;
    bool isFrozen_ = false;
    bool isTurnLocked_ = false;
    bool tickGated_ = false;
    bool isAttacking_ = false;
    bool selectable_ = false;
    bool guardFlag_ = false;
    bool canSwitchFromBody_ = false;
    bool sideFlag_ = false;
    bool toppleFlag_ = false;
    bool passiveFlagA_ = false;
    bool passiveFlagB_ = false;
    bool passiveFlagC_ = false;
    bool passiveFlagD_ = false;
    bool passiveFlagE_ = false;
    bool buffFlagA_ = false;
};

}  // namespace orvane
