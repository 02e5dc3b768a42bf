/*
 * Decides what a hit on a guarding character does and runs the guarded hit that follows. The
 * decision either passes the hit to the common resolution or records the blocked amount on the
 * defender, makes the attacker recoil where that applies, and sends event 66. The guarded hit then
 * reads the kind from that record to pick its spark and sound, so the record has to be written
 * before the event is sent. Its stagger timer ends in the guard or the idle.
 */
#include "character/CharacterStateSupport.h"
#include "character/GroundLockModule.h"
#include "character/MoveStateFlagModule.h"
#include "character/ResourceCostModule.h"
#include "character/StatusSetup2.h"
#include "character/TimedSuppressModule.h"
#include "foundation/character/CurveMath.h"
#include "gameplay/CharacterStats.h"
#include "presentation/EffectPool.h"
#include "presentation/WorldPauseController.h"
#include "states/kindb/KindBGuardHitState.h"
#include "states/kindb/KindBGuardState.h"

namespace orvane {

// Type and state must match as a pair: type 10 in state 27 is blocked, while type 10 in state 26
// is not.
bool KindBGuardDecision::BlocksFromBehind(int32_t attackerType, int32_t attackerState) {
    switch (attackerType) {
        case 9:
        case 13:
        case 16:
            return attackerState == 26;
        case 10:
            return attackerState == 27;
        case 19:
            return attackerState == 26 || attackerState == 27 || attackerState == 28;
        default:
            return false;
    }
}

void KindBGuardDecision::Apply(KindBCharacter& owner, const std::shared_ptr<AttackSpec>& attack,
                               const std::function<void(int32_t)>& send) {
    const engine::Ref<CharacterBase>& attacker = attack->Attacker;
    // The attacker's type and state matter only when the front test fails; a frontal hit goes
    // straight on to the flag check below.
    if (!CharacterStateSupport::IsHitFromFront(owner, *attack) &&
        !BlocksFromBehind(attacker->KindCode, attacker->CurrentStateId())) {
        owner.ResolveHit(attack);
        return;
    }
    // This flag overrides the facing, so even a frontal hit goes to the common resolution and
    // neither the record nor event 66 is touched here.
    if (attack->DefinitionFlag5()) {
        owner.ResolveHit(attack);
        return;
    }
    const bool attackerIsPlayer = attacker->CompareTag(CharacterBase::kPlayerSideTag);
    // Stays 1 for an attacker without the player-side tag; the strength stat is read for
    // player-side attackers alone.
    int32_t base = 1;
    if (attackerIsPlayer) {
        const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup();
        if (!soul) throw engine::NullReferenceException("There is no soul status to read the attack strength from.");
        base = soul->GetStrengthStat()->GetValue();
    }
    const std::shared_ptr<IIntRange>& defence = owner.Status().Trunk;
    if (!defence) throw engine::NullReferenceException("The guarding character has no defence value.");
    const int32_t amount = CurveMath::ApplyRatioCurve(base, attack->Power, defence->Value(), attack->DefinitionFloat1());
    // The last of the checks that can throw. They all come before the first write, so a failure
    // leaves no half-recorded hit behind.
    CharacterExtraData* record = owner.ExtraData().get();
    if (!record) throw engine::NullReferenceException("The guarding character has no record of its last hit.");
    record->RecordHit(amount, attack->ParamB(), attack->Rate(), attack->RateB(), attack->ParamA, attack->HitKind(),
                      attacker, attack->HitPoint());
    // The character's notice of a received hit, guarded.
    owner.SetTarget(attacker, true);
    // Recoil and the attacker's record are limited to a player-side defender. The effects of the
    // hit are appended, which keeps the ones the attacker's record already holds.
    if (owner.IsPlayerSide()) {
        attacker->ReceiveCommand(67);
        if (CharacterExtraData* attackerRecord = attacker->ExtraData().get()) {
            attackerRecord->LastAttacker = engine::Ref<CharacterBase>(&owner);
            attackerRecord->SecondHitFlag = attack->DefinitionFlag6();
            if (attack->Effects)
                attackerRecord->Effects.insert(attackerRecord->Effects.end(), attack->Effects->begin(),
                                               attack->Effects->end());
        }
    }
    send(66);
}

void KindBGuardState::CreateModules(Modules& modules) {
    KindBCharacter& owner = Kind();
    const engine::Ref<StatusSetup> status(&owner.Status());
    const engine::Ref<StateFlagTimer> regen(owner.StaminaRegen());
    modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&owner.Motor())));
    // The two costs differ in their last argument: the scaled per-frame cost passes true, the flat
    // defend cost false. A SprintCostPerFrame of 0.5 becomes 2 with the factor of 4.
    modules.push_back(std::make_unique<ResourceCostModule>(
        status, regen, owner.Params().SprintCostPerFrame * ContinuousCostFactor, true));
    modules.push_back(
        std::make_unique<ResourceCostModule>(status, regen, static_cast<float>(owner.Params().DefendCost), false));
    modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&owner)));
}

void KindBGuardHitState::CreateModules(Modules& modules) {
    KindBCharacter& owner = Kind();
    modules.push_back(std::make_unique<TimedSuppressModule>(engine::Ref<CharacterBase>(&owner),
                                                            engine::Ref<MoverCore>(&owner.Motor()),
                                                            owner.Params().GuardPushback));
}

void KindBGuardHitState::OnEnter() {
    staggerTime_ = 0.0f;
    KindBCharacter& owner = Kind();
    const CharacterExtraData* record = owner.ExtraData().get();
    // A missing record counts as kind 0, which skips effect and sound but still reaches the
    // partner's gauge at the end.
    const int32_t effectKind = record ? record->LastHitKind : 0;
    if (effectKind == 1 || effectKind == 2) {
        const engine::Quaternion rotation = owner.transform()->rotation();
        const bool at90 = YawOf(rotation) == 90.0f;
        const char* name = effectKind == 1 ? (at90 ? Kind1EffectFacing90 : Kind1Effect)
                                           : (at90 ? Kind2EffectFacing90 : Kind2Effect);
        // The sound below doesn't depend on this check, so it is played even when there is no pool
        // or anchor for the effect.
        if (EffectPool::HasInstance() && owner.EffectAnchor())
            EffectPool::Instance()->Spawn(name, owner.EffectAnchor()->position(), rotation.eulerAngles(),
                                          engine::Vector3(1.0f, 1.0f, 1.0f), engine::Ref<engine::GameObject>(), false);
        if (effectKind == 1)
            PlaySlotSound(&AssetManager::GetAssetSlot51);
        else
            PlaySlotSound(&AssetManager::GetAssetSlot52);
    }
    AddToPartnerGauge(WeaponField38());
}

void KindBGuardHitState::OnUpdate() {
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    const float speed = pause ? pause->Speed() : 1.0f;
    // World speed stretches the stagger: at speed 0.5 it takes 2 s of frame time, and at speed 0
    // it stands still.
    staggerTime_ += FrameTime() * speed;
    if (staggerTime_ < StaggerSeconds) return;
    // The latch is read when the stagger ends, so releasing the guard during it leads to the idle.
    Send(Kind().CommandLatch() ? 64 : 0);
}

}  // namespace orvane
