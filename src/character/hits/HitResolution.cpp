#include "character/hits/HitResolution.h"

#include "foundation/hits/CharacterExtraData.h"
#include "character/machine/CharacterStateSupport.h"
#include "character/status/EffectKindSet.h"
#include "character/machine/FsmCharacterRoutines.h"
#include "character/status/StatusSetup.h"
#include "character/status/StatusSetup2.h"
#include "foundation/scene/ICounterSource.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CurveMath.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/numeric/FloatTruncation.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/assets/SoundSelectorKinds.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace orvane {

namespace {

bool IsPlayerSide(const CharacterBase& character) { return character.CompareTag(CharacterBase::kPlayerSideTag); }

// The character's status component when it has one (the attacker may be an object without one).
const StatusSetup* StatusOrNull(const CharacterBase& character) {
    return character.Components ? dynamic_cast<const StatusSetup*>(character.Components->Component.get()) : nullptr;
}

CharacterExtraData& ExtraOf(const CharacterBase& character) {
    const auto& extra = character.ExtraData();
    if (!extra) throw engine::NullReferenceException("The character has no hit record.");
    return *extra;
}

float Yaw(const CharacterBase& character) { return character.transform()->rotation().eulerAngles().y; }

void PlayAt(const AssetManager::SoundRef& sound, const CharacterBase& at) {
    if (sound) sound->Play(at.transform().get());
}

// Step 3: the fixed hit sound for a receiver of record kind 2, else the hit sound of the category
// (the hit kind from the front, else 1) and variant (the reaction kind, or 1 from behind while the
// receiver's stance is ready), at the attacker (at the receiver once the attacker is destroyed).
void PlayHitSound(const CharacterBase& receiver, const StatusSetup& status, const AttackSpec& hit,
                  const CharacterBase* attacker, bool fromFront) {
    const engine::Ref<AssetManager> manager = AssetManager::Instance();
    AssetManager::SoundRef sound;
    if (status.Calculator->CatalogueKind() == 2) {
        sound = manager->GetFlaggedSound(SoundFlagKind::Normal, masterdata::AssetVariantKind::None);
    } else {
        const int32_t category = fromFront ? hit.HitKind() : 1;
        const int32_t variant = !fromFront && receiver.StanceMode() ? 1 : hit.ParamA;
        sound = manager->GetHitSound(static_cast<HitAssetCategory>(category),
                                     static_cast<masterdata::AssetVariantKind>(variant));
    }
    PlayAt(sound, attacker ? *attacker : receiver);
}

// Step 4: the player's passive effects learn whether the attacker is the partner's body (11),
// whether the player stands in a configured area (12; no area is configured) and whether the
// attacker's skill attack just ended (15). A destroyed attacker is neither.
void TellReceiverPassives(const CharacterBase& receiver, const StatusSetup& status, const CharacterBase* attacker) {
    if (!status.PassiveEffects) throw engine::NullReferenceException("The character has no passive effects.");
    EffectKindSet& passives = *status.PassiveEffects;
    const StatusSetup* attackerStatus = attacker ? StatusOrNull(*attacker) : nullptr;
    const StatusSetup* partnerStatus = receiver.LinkedCharacter ? StatusOrNull(*receiver.LinkedCharacter.get()) : nullptr;
    const bool partnerBody = attackerStatus && partnerStatus &&
                             attackerStatus->Calculator->BodyId() == partnerStatus->Calculator->BodyId();
    passives.ApplyKind11(partnerBody);
    passives.ApplyKind12(false);
    passives.ApplyKind15(attacker && attacker->Flag22());
}

// Step 7: while the receiver's stance is ready (and it gives rewards), the attacker earns the reward
// of its attacking state and the receiver its own reward.
void GiveRewards(const CharacterBase& receiver, const StatusSetup& status, const engine::Ref<CharacterBase>& attacker) {
    if (!receiver.StanceMode() || receiver.Flag28()) return;
    if (attacker) {
        if (const StatusSetup* attackerStatus = StatusOrNull(*attacker); attackerStatus && attackerStatus->RewardRange) {
            const int32_t state = attacker->CurrentStateId();
            const int32_t reward = state == 17                 ? attackerStatus->Profile.HitRewardA
                                   : state == 20 || state == 38 ? attackerStatus->Profile.HitRewardB
                                                                : 0;
            attackerStatus->RewardRange->Add(reward);
        }
    }
    if (status.RewardRange) status.RewardRange->Add(status.Profile.HitReward);
}

// Step 8: the hit effect of the reaction kind (strong for hit kind 6) at the hit point, turned a
// quarter to the side the hit came from.
void SpawnHitEffect(const CharacterBase& receiver, const AttackSpec& hit, bool fromFront) {
    const std::optional<std::string> name = EffectPool::HitEffectNameByKind(hit.ParamA, hit.HitKind() == 6);
    if (!name) return;
    const float yaw = Yaw(receiver) + (fromFront ? 90.0f : -90.0f);
    EffectPool::Instance()->Spawn(*name, hit.HitPoint(), engine::Vector3(0.0f, yaw, 0.0f),
                                  engine::Vector3(1.0f, 1.0f, 1.0f), {}, false);
}

// Step 12: the delayed hit's effect on the receiver and its single timed effect; its one interval
// (at the end) takes the damage and runs ApplyDamage with retransition allowed, its completion
// hides the effect and removes the entry.
void StartDelayedDamage(CharacterBase& receiver, TimedEffectRegistry& registry, const std::shared_ptr<AttackSpec>& hit,
                        const HitResolution::Hooks& hooks) {
    const auto running = registry.SingleEffects.find(HitResolution::DelayedKey1);
    if (running != registry.SingleEffects.end() && running->second.contains(HitResolution::DelayedKey2)) return;
    const engine::Ref<PooledEffect> effect =
        EffectPool::Instance()->Spawn(HitResolution::DelayedHitEffect, engine::Vector3(0.0f, 0.0f, 0.0f),
                                      engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(1.0f, 1.0f, 1.0f),
                                      receiver.gameObject(), false);
    const engine::Ref<CharacterBase> target(&receiver);
    registry.AddSingle(
        HitResolution::DelayedKey1, HitResolution::DelayedKey2, HitResolution::DelayedSeconds,
        [target, hit, hooks] {
            if (!target) return;  // the receiver (and its states) are gone
            bool allow = false;
            FsmCharacterRoutines::DelayedDamage(*target.get(), hit, allow, [&](const std::shared_ptr<AttackSpec>& attack) {
                struct Clear {
                    const HitResolution::Hooks& hooks;
                    ~Clear() { hooks.SetAllowRetransition(false); }
                } clear{hooks};
                hooks.SetAllowRetransition(allow);
                hooks.ApplyDamage(*attack);
            });
        },
        [effect, target](GameTimer&, const std::any&) { FsmCharacterRoutines::CompleteTimedEffect(effect, target); },
        HitResolution::DelayedSeconds);
}

// Step 16: the knock-down effect (type 6 from behind, else the recorded hit kind's) at the hit point
// with the receiver's rotation or its mirror, then the knock-down sound at the receiver.
void PlayKnockDown(const CharacterBase& receiver, const AttackSpec& hit, bool fromFront) {
    const engine::Ref<EffectPool> pool = EffectPool::Instance();
    if (!pool->KnockDownEffects) return;
    const std::string name = EffectPool::HitEffectNameByType(fromFront ? ExtraOf(receiver).LastHitKind : 6);
    const engine::Vector3 euler = receiver.transform()->rotation().eulerAngles();
    const engine::Vector3 rotation = fromFront ? euler : engine::Vector3(euler.x, euler.y + 180.0f, euler.z);
    pool->Spawn(name, hit.HitPoint(), rotation, engine::Vector3(1.0f, 1.0f, 1.0f), {}, false);
    PlayAt(AssetManager::Instance()->GetFlaggedSound(SoundFlagKind::Critical, masterdata::AssetVariantKind::None),
           receiver);
}

// Step 17: the reaction event of the receiver's armour flags and the hit kind.
void SendReaction(const CharacterBase& receiver, const AttackSpec& hit, bool fromFront,
                  const HitResolution::Hooks& hooks) {
    const HitReaction reaction = receiver.ReactionFor(hit.HitKind(), fromFront);
    switch (reaction.What) {
        case HitReaction::Kind::Reaction2: hooks.Send(fromFront ? 52 : 53); break;
        case HitReaction::Kind::Reaction3: hooks.Send(fromFront ? 47 : 48); break;
        case HitReaction::Kind::Event:
            hooks.Send(reaction.EventId);
            if (reaction.EventId == 42 || reaction.EventId == 43) hooks.SetAllowRetransition(false);
            break;
        case HitReaction::Kind::None: break;
    }
}

}  // namespace

int32_t HitResolution::FrontDamage(const CharacterBase& receiver, const AttackSpec& hit) {
    // A destroyed attacker (a shot whose owner died in flight) adds no bonus and no level.
    const CharacterBase* attacker = hit.Attacker.get();
    const bool playerAttacker = attacker && IsPlayerSide(*attacker);
    const StatusSetup& status = CharacterStateSupport::Parameters(receiver);
    float ae = 0.0f;
    if (const StatusSetup* attackerStatus = attacker ? StatusOrNull(*attacker) : nullptr;
        attackerStatus && attackerStatus->Strength)
        ae = static_cast<float>(attackerStatus->Strength->PercentBonus()) * 0.01f;
    float ad = 0.0f;
    float ac = 0.0f;
    if (const engine::Ref<ICounterSource> counter = GlobalGameState::Counter(); counter && attacker) {
        if (IsPlayerSide(receiver)) ad = static_cast<float>(counter->DefenceBonusAgainst(attacker->KindCode));
        if (playerAttacker) ac = static_cast<float>(counter->AttackBonusAgainst(receiver.KindCode));
    }
    int32_t level = 1;
    if (playerAttacker) {
        const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup();
        if (!soul || !soul->WearStat) throw engine::NullReferenceException("The soul status has no wear stat.");
        level = soul->WearStat->GetValue();
    }
    if (!status.Trunk) throw engine::NullReferenceException("The character has no defence value.");
    const int32_t amount = hit.Power + TruncateToInt(static_cast<float>(hit.Power) * ac);
    const int32_t defence = status.Trunk->CurrentValue();
    const int32_t bound = defence + TruncateToInt(static_cast<float>(defence) * ad);
    const float multiplier = hit.DefinitionFloat1();
    return CurveMath::ApplyRatioCurve(level, amount, bound, multiplier * ae + multiplier);
}

int32_t HitResolution::BackDamage(int32_t damage, float factor) {
    return engine::Mathf::RoundToInt(static_cast<float>(damage) * factor);
}

void HitResolution::Resolve(CharacterBase& receiver, const std::shared_ptr<AttackSpec>& hitPtr, const Hooks& hooks) {
    if (!hitPtr) throw engine::NullReferenceException("There is no hit to resolve.");
    const AttackSpec& hit = *hitPtr;
    // The attacker may be gone (a shot whose owner died in flight): the hit still damages and
    // reacts; only the steps that read or reward the attacker are skipped.
    const engine::Ref<CharacterBase> attacker = hit.Attacker;
    CharacterBase* const attackerOrNull = attacker.get();
    StatusSetup& status = CharacterStateSupport::Parameters(receiver);
    // Whatever returns below, a reaction's retransition does not outlive the call.
    struct ClearRetransition {
        const Hooks& hooks;
        ~ClearRetransition() { hooks.SetAllowRetransition(false); }
    } clearRetransition{hooks};

    const bool fromFront = CharacterStateSupport::IsHitFromFront(receiver, hit);
    PlayHitSound(receiver, status, hit, attackerOrNull, fromFront);
    if (IsPlayerSide(receiver)) TellReceiverPassives(receiver, status, attackerOrNull);

    int32_t damage = FrontDamage(receiver, hit);
    if (!fromFront) damage = BackDamage(damage, status.Profile.BackHitFactor);
    CharacterExtraData& extra = ExtraOf(receiver);
    extra.RecordHit(damage, hit.ParamB(), hit.Rate(), hit.RateB(), hit.ParamA, hit.HitKind(), attacker, hit.HitPoint());

    GiveRewards(receiver, status, attacker);
    SpawnHitEffect(receiver, hit, fromFront);
    if (receiver.AbsorbCountedHit()) return;

    if (hit.HitKind() == 2 && attackerOrNull && !attackerOrNull->StanceMode()) {
        if (receiver.StanceMode()) return;
        const int64_t id = status.Calculator->CharacterId();
        if (std::find(GuardExcludedIds.begin(), GuardExcludedIds.end(), id) != GuardExcludedIds.end()) return;
        CharacterStateSupport::PlayRandomCharacterSound(receiver, id, AssetKeys::SoundCueKeys(GuardSoundKind));
        hooks.Send(GuardEvent);
        receiver.SetTarget(attacker, false);
        return;
    }

    if (attackerOrNull) {
        attackerOrNull->SetFlag22(false);
        receiver.SetTarget(attacker, false);
    }
    if (hit.DefinitionFlag4() && status.TimedEffects) StartDelayedDamage(receiver, *status.TimedEffects, hitPtr, hooks);

    hooks.SetAllowRetransition(true);
    const bool killed = hooks.ApplyDamage(hit);
    // After a killing blow the reactions below queue as usual; otherwise they may replace a pending
    // transition until the reaction is sent.
    if (killed) hooks.SetAllowRetransition(false);
    if (attackerOrNull && IsPlayerSide(*attackerOrNull)) {
        if (const StatusSetup* attackerStatus = StatusOrNull(*attacker); attackerStatus && attackerStatus->PassiveEffects) {
            attackerStatus->PassiveEffects->ApplyKind8(damage);
            if (receiver.Flag25()) {
                attackerStatus->PassiveEffects->ApplyKind20();
                receiver.SetFlag25(false);
            }
        }
    }
    if (IsPlayerSide(receiver)) GameState::PlayRecords.AddHitWeight(hit.HitKind());

    hooks.HitFeedback(hitPtr);
    if (hit.ParamA != 0 && hit.ParamA != 2) PlayKnockDown(receiver, hit, fromFront);
    SendReaction(receiver, hit, fromFront, hooks);
}

}  // namespace orvane
