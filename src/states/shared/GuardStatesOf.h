#pragma once

#include "foundation/hits/AttackSpec.h"
#include "character/machine/CharacterStateSupport.h"
#include "character/modules/GroundLockModule.h"
#include "character/modules/MoveStateFlagModule.h"
#include "character/modules/ResourceCostModule.h"
#include "character/status/StatusSetup2.h"
#include "character/modules/TimedSuppressModule.h"
#include "foundation/character/CurveMath.h"
#include "gameplay/stats/CharacterStats.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/time/WorldPauseController.h"
#include "states/shared/CombatStateOf.h"

#include "engine/core/Exceptions.h"
#include "character/utilities/CharacterUtil.h"

#include <memory>

namespace orvane {

// The guard decision that the guard and the guarded hit (both id 64) of kinds B and C share: blocks
// a hit from the front (or one from behind by an attacker type in one of its guard-breaking states),
// records the blocked amount as the last hit, makes a player-side guard's attacker recoil (command
// 67), then event 66. A hit from behind, or one whose definition pierces the guard, goes to the
// common hit resolution.
template <class KindBase>
class GuardingStateOf : public CombatStateOf<KindBase> {
public:
    // Whether a hit from behind by an attacker of the type in the state is blocked.
    static bool BlocksFromBehind(int32_t attackerType, int32_t attackerState) {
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

protected:
    // What a player-side guard does just before it sends its attacker command 67; nothing by default.
    virtual void BeforeRecoil() {}

    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override {
        if (!attack) throw engine::NullReferenceException("There is no hit to guard.");
        auto& owner = this->Kind();
        const engine::Ref<CharacterBase>& attacker = attack->Attacker;
        // An attack whose attacker is gone has nobody to block or stagger: the common resolution.
        if (!attacker) {
            this->Resolve(attack);
            return;
        }
        if (!CharacterStateSupport::IsHitFromFront(owner, *attack) &&
            !BlocksFromBehind(attacker->KindCode, attacker->CurrentStateId())) {
            this->Resolve(attack);
            return;
        }
        if (attack->DefinitionFlag5()) {
            this->Resolve(attack);
            return;
        }
        int32_t base = 1;
        if (attacker->CompareTag(CharacterBase::kPlayerSideTag)) {
            const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup();
            if (!soul) throw engine::NullReferenceException("There is no soul status to read the attack strength from.");
            base = soul->GetStrengthStat()->GetValue();
        }
        const std::shared_ptr<IIntRange>& defence = owner.Status().Trunk;
        if (!defence) throw engine::NullReferenceException("The guarding character has no defence value.");
        const int32_t amount =
            CurveMath::ApplyRatioCurve(base, attack->Power, defence->CurrentValue(), attack->DefinitionFloat1());
        CharacterExtraData* record = owner.ExtraData().get();
        if (!record) throw engine::NullReferenceException("The guarding character has no record of its last hit.");
        record->RecordHit(amount, attack->ParamB(), attack->Rate(), attack->RateB(), attack->ParamA, attack->HitKind(),
                          attacker, attack->HitPoint());
        // The character's notice of a received hit, guarded.
        owner.SetTarget(attacker, true);
        if (this->IsPlayerSide()) {
            BeforeRecoil();
            attacker->ReceiveCommand(67);
            if (CharacterExtraData* attackerRecord = attacker->ExtraData().get()) {
                attackerRecord->LastAttacker = engine::Ref<CharacterBase>(&owner);
                attackerRecord->SecondHitFlag = attack->DefinitionFlag6();
                if (attack->Effects)
                    attackerRecord->Effects.insert(attackerRecord->Effects.end(), attack->Effects->begin(),
                                                   attack->Effects->end());
            }
        }
        this->Send(66);
    }
    void HandleCommand(int32_t command) override {
        if (command == 68) this->Send(68);
    }
};

// The guard (id 64). Holds the body in place, pays the defend cost once and stamina continuously,
// and stays while the guard input is held and stamina is left. Blocked hits lead to the guarded
// hit; command 68 to the finishing blow. The kind chooses the guard animation.
template <class KindBase>
class GuardStateOf : public GuardingStateOf<KindBase> {
public:
    static constexpr float ContinuousCostFactor = 4.0f;

protected:
    using typename KindBase::Modules;

    // The guard animation the entry plays (transition 0, offset 0).
    virtual int GuardAnimation() const = 0;

    void CreateModules(Modules& modules) override {
        auto& owner = this->Kind();
        const engine::Ref<StatusSetup> status(&owner.Status());
        const engine::Ref<StateFlagTimer> regen(this->Regen());
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&owner.Motor())));
        modules.push_back(std::make_unique<ResourceCostModule>(
            status, regen, owner.Params().SprintCostPerFrame * ContinuousCostFactor, true));
        modules.push_back(
            std::make_unique<ResourceCostModule>(status, regen, static_cast<float>(owner.Params().DefendCost), false));
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&owner)));
    }
    void OnEnter() override {
        this->Stop();
        this->Kind().Animation().CrossFade(GuardAnimation(), 0.0f, 0.0f);
    }
    void OnUpdate() override {
        if (this->Exhausted() || !this->Kind().CommandLatch()) this->Send(0);
    }
};

// The guarded hit (id 64). Pushed away from the attacker by the blocked hit, shows the hit effect
// and plays its sound by the hit's effect kind, adds the weapon's gain to the partner's gauge, and
// staggers 1 s of world-scaled time; then back to the guard while it is held, else to the idle.
// Further blocked hits do not restart it.
template <class KindBase>
class GuardHitStateOf : public GuardingStateOf<KindBase> {
public:
    static constexpr float StaggerSeconds = 1.0f;
    // The effects of hit-effect kinds 1 and 2: the first while the yaw is not exactly 90.
    static constexpr const char* Kind1Effect = "GuardSparkLeft";
    static constexpr const char* Kind1EffectFacing90 = "GuardSparkRight";
    static constexpr const char* Kind2Effect = "GuardBurstLeft";
    static constexpr const char* Kind2EffectFacing90 = "GuardBurstRight";

    float StaggerTime() const { return staggerTime_; }

protected:
    using typename KindBase::Modules;

    void CreateModules(Modules& modules) override {
        auto& owner = this->Kind();
        modules.push_back(std::make_unique<TimedSuppressModule>(engine::Ref<CharacterBase>(&owner),
                                                                engine::Ref<MoverCore>(&owner.Motor()),
                                                                owner.Params().GuardPushback));
    }
    void OnEnter() override {
        staggerTime_ = 0.0f;
        auto& owner = this->Kind();
        const CharacterExtraData* record = owner.ExtraData().get();
        const int32_t effectKind = record ? record->LastHitKind : 0;
        if (effectKind == 1 || effectKind == 2) {
            const engine::Quaternion rotation = owner.transform()->rotation();
            const bool at90 = this->YawOf(rotation) == 90.0f;
            const char* name = effectKind == 1 ? (at90 ? Kind1EffectFacing90 : Kind1Effect)
                                               : (at90 ? Kind2EffectFacing90 : Kind2Effect);
            const auto anchor = this->EffectAnchor();
            if (EffectPool::HasInstance() && anchor)
                EffectPool::Instance()->Spawn(name, anchor->position(), rotation.eulerAngles(),
                                              engine::Vector3(1.0f, 1.0f, 1.0f), engine::Ref<engine::GameObject>(),
                                              false);
            if (effectKind == 1)
                this->PlaySlotSound(&AssetManager::GetAssetSlot51);
            else
                this->PlaySlotSound(&AssetManager::GetAssetSlot52);
        }
        this->AddToPartnerGauge(this->WeaponField38());
    }
    void OnUpdate() override {
        const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
        const float speed = pause ? pause->Speed() : 1.0f;
        staggerTime_ += this->FrameTime() * speed;
        if (staggerTime_ < StaggerSeconds) return;
        this->Send(this->Kind().CommandLatch() ? 64 : 0);
    }

private:
    float staggerTime_ = 0.0f;
};

}  // namespace orvane
