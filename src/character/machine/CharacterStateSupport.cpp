/*
 * Stateless helpers that character states call for facing tests, turning, sounds and the
 * bookkeeping of a killing hit. The facing tests reduce to one score, which grows as a point moves
 * behind the owner and is compared with a threshold. Keyed character sounds go from a cue or key
 * through the body's data row to the player on the actor view, while positioned cues get their
 * sound from the asset manager. Sound lookups mostly fail quietly, but a missing parameter
 * component, or a missing view when asked for directly, throws. ApplyDamage expects the hit to
 * have been taken off the owner's life already, since it only reads whether that life is depleted.
 */
#include "character/machine/CharacterStateSupport.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/StatusSetup.h"
#include "character/machine/FsmCharacterRoutines.h"
#include "character/status/StatusSetup2.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/state/GameState.h"
#include "gameplay/ActorView.h"
#include "gameplay/ItemService.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/TagNameMatcher.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "save/AchievementService.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace orvane {

namespace {

BodyData BodyRow(int64_t bodyId) {
    // Without a master data host this gives an empty row, which the callers detect with HasBuffer
    // before reading any column.
    return MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<BodyData>(bodyId) : BodyData();
}

// The view's sound player; none for a character without a view, which plays nothing.
SoundEffectPlayer* SoundPlayerOf(const CharacterBase& owner) {
    const engine::Ref<ActorView> view = owner.GetComponent<ActorView>();
    // The pointer leads into the view component, so it is borrowed: use it at once and do not
    // store it.
    return view ? &view->Sound : nullptr;
}

int64_t CharacterIdOf(const CharacterBase& owner) {
    return CharacterStateSupport::Parameters(owner).Calculator->CharacterId();
}

}  // namespace

StatusSetup& CharacterStateSupport::Parameters(const CharacterBase& owner) {
    // The cast gives null both for an absent component and for one of another type, so both cases
    // end in the exception below.
    auto* parameters =
        owner.Components ? dynamic_cast<StatusSetup*>(owner.Components->Component.get()) : nullptr;
    if (!parameters) throw engine::NullReferenceException("The character has no parameter component.");
    return *parameters;
}

ActorView& CharacterStateSupport::View(const CharacterBase& owner) {
    const engine::Ref<ActorView> view = owner.GetComponent<ActorView>();
    if (!view) throw engine::NullReferenceException("The character has no actor view.");
    return *view;
}

float CharacterStateSupport::BehindScore(const CharacterBase& owner, const engine::Vector3& point) {
    const engine::Vector3 self = owner.transform()->position();
    // Height is dropped before normalizing, so a point far above or below is judged by its ground
    // direction alone. With the owner at the origin facing +z, (0, 5, -3) scores 1, (3, 0, 0)
    // scores 0 and (0, 0, 3) scores -1.
    const engine::Vector3 d = engine::Vector3(point.x - self.x, 0.0f, point.z - self.z).normalized();
    const engine::Vector3 f = owner.transform()->forward();
    return -(d.x * f.x + d.z * f.z);
}

bool CharacterStateSupport::IsPointFromFront(const CharacterBase& owner, const engine::Vector3& point, float threshold) {
    // A score equal to the threshold still counts as front.
    return BehindScore(owner, point) <= threshold;
}

void CharacterStateSupport::TurnTowardAsync(CharacterBase& owner, const CharacterBase& target) {
    engine::Vector3 flat = target.transform()->position() - owner.transform()->position();
    flat.y = 0.0f;
    // A look rotation needs a direction, so a horizontal distance below roughly 0.00001 units
    // leaves the rotation as it was.
    if (flat.sqrMagnitude() < 9.9999994e-11f) return;
    TransformUtil::SetRotation(owner.transform(), engine::Quaternion::LookRotation(flat.normalized()), false);
}

bool CharacterStateSupport::IsHitFromFront(const CharacterBase& owner, const AttackSpec& hit) {
    // A destroyed attacker gives no direction; the zero direction reads as the front.
    if (!hit.Attacker) return true;
    return IsPointFromFront(owner, hit.Attacker->transform()->position(), FrontThreshold);
}

// A missing target answers false here, the opposite of IsHitFromFront, where a missing attacker
// answers true.
bool CharacterStateSupport::IsHitObjectFromFront(const CharacterBase& owner, IHitTarget* hitObject, float threshold) {
    if (!hitObject) return false;
    const engine::Ref<engine::GameObject> target = hitObject->TargetObject();
    if (!target) return false;
    return IsPointFromFront(owner, target->transform()->position(), threshold);
}

void CharacterStateSupport::PlayDirectionalEffect(CharacterBase& owner, const engine::Component& source) {
    // The direction runs from the source to the owner, so the angle points away from the source.
    const engine::Vector3 d = (owner.transform()->position() - source.transform()->position()).normalized();
    float angle = engine::Mathf::Atan2(d.z, d.x) * 57.29578f;
    // Atan2 gives -180 to 180 degrees, and negative angles are moved up a full turn. A source
    // straight along +z from the owner gives d.z = -1, so -90 becomes 270.
    if (angle < 0.0f) angle += 360.0f;
    // The routine finishes after this call returns, so it gets its own Ref to the owner and nobody
    // waits for it.
    FsmCharacterRoutines::DelayedDirectionEffect(engine::Ref<CharacterBase>(&owner), angle).Forget();
}

bool CharacterStateSupport::PlayCharacterSound(CharacterBase& owner, int64_t bodyId, std::string_view part1,
                                               std::string_view part2, int32_t volumePercent, float ratio) {
    return PlayCharacterSoundKey(owner, bodyId, AssetKeys::JoinUnchecked(part1, part2), volumePercent, ratio);
}

bool CharacterStateSupport::PlayCharacterSoundKey(CharacterBase& owner, int64_t bodyId, std::string_view key,
                                                  int32_t volumePercent, float ratio) {
    const BodyData row = BodyRow(bodyId);
    if (!row.HasBuffer()) return false;
    const auto* soundSet = row->SoundSetName();
    SoundEffectPlayer* player = SoundPlayerOf(owner);
    return player && player->PlayKeyedWithSuffix(soundSet ? soundSet->string_view() : std::string_view(), key,
                                                    volumePercent, ratio);
}

void CharacterStateSupport::PlayRandomCharacterSound(CharacterBase& owner, int64_t bodyId,
                                                     std::span<const std::string> keys) {
    const BodyData row = BodyRow(bodyId);
    if (!row.HasBuffer() || keys.empty()) return;
    const std::optional<std::string>& soundSet = TagNameMatcher::GetCachedName(row);
    const std::string_view suffixSource = soundSet ? std::string_view(*soundSet) : std::string_view();
    SoundEffectPlayer* player = SoundPlayerOf(owner);
    if (!player) return;
    const auto count = static_cast<int32_t>(keys.size());
    // The random start varies the choice, and the wrap-around keeps a key that cannot play from
    // silencing the call. With three keys and a start of 2, the order tried is 2, 0, 1.
    const int32_t start = engine::Random::Range(0, count);
    for (int32_t i = 0; i < count; ++i)
        if (player->PlayKeyedWithSuffix(suffixSource, keys[static_cast<size_t>((start + i) % count)], -1, 1.0f)) return;
}

void CharacterStateSupport::PlaySoundCue(CharacterBase& owner, const EventRecordD& cue) {
    const std::vector<std::string>& keys = AssetKeys::SoundCueKeys(cue.Int3);
    // Leaving here comes before the character id lookup, which throws for an owner without a
    // parameter component.
    if (keys.empty()) return;
    const int64_t bodyId = CharacterIdOf(owner);
    // For a set, the cue's percent and scale are not used: the chosen key plays with -1 and 1.0.
    if (AssetKeys::IsSoundCueSet(cue.Int3)) {
        PlayRandomCharacterSound(owner, bodyId, keys);
        return;
    }
    PlayCharacterSound(owner, bodyId, AssetKeys::VoicePrefix, keys.front(), cue.Percent, cue.Scale);
}

// Returns true only on the killing path. The order is switch value, reaction, then reward, so an
// exception in the first step also prevents the reaction. sendReaction must hold a callable,
// because it is invoked without a test.
bool CharacterStateSupport::ApplyDamage(CharacterBase& owner, const AttackSpec& hit,
                                        const std::function<void(int32_t)>& sendReaction) {
    StatusSetup& receiver = Parameters(owner);
    const auto* life = dynamic_cast<const IRangeFlags*>(receiver.Status.get());
    if (!life) throw engine::NullReferenceException("The character has no life range.");
    if (!life->IsDepleted()) return false;
    const engine::Ref<CharacterBase>& attacker = hit.Attacker;
    // The wear step needs the attacker; a destroyed one skips it.
    if (attacker && attacker->gameObject()->CompareTag(CharacterBase::kPlayerSideTag) && !GameState::IsQuestActive) {
        const float impact = receiver.Profile.ImpactValue;
        const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup();
        if (!soul->WearStat) throw engine::NullReferenceException("The soul status has no wear stat.");
        const auto wear = static_cast<float>(soul->WearStat->GetValue());
        // Both lists of owned effect items lower the cost.
        const std::shared_ptr<ItemService> items = GlobalGameState::Items();
        const float bonus = items->ActiveEffectsA().GetBonusTotal() + items->ActiveEffectsB().GetBonusTotal();
        // Example: impact 30, wear 10 and bonus 25 give 75 * 20 / 100 = 15. The lower bound of 0
        // means this step can never raise the attacker's switch value.
        const float amount = std::max(0.0f, (100.0f - bonus) * (impact - wear) / 100.0f);
        CharacterProfile& profile = Parameters(*attacker).Profile;
        profile.SwitchValue -= amount;
        // A value already at 0 enters here too, so the unlock can be requested more than once.
        if (profile.SwitchValue <= 0.0f) {
            profile.SwitchValue = 0.0f;
            AchievementService::Instance()->Unlock29();
        }
    }
    sendReaction(IsHitFromFront(owner, hit) ? 73 : 75);
    if (attacker) {
        // A body without a reward range (one made from a prefab has none) earns nothing; the defeat
        // itself stands.
        StatusSetup& attackerParameters = Parameters(*attacker);
        if (attackerParameters.RewardRange) attackerParameters.RewardRange->Add(attackerParameters.RewardAmount);
    }
    return true;
}

void CharacterStateSupport::PlayCueSound(const CharacterBase& owner, const EventRecordC& cue, std::string_view caller) {
    auto manager = AssetManager::Instance();
    AssetManager::SoundRef sound;
    // A cue with its own reference ignores the weapon kind; only the fallback needs the owner's
    // component and its calculator.
    if (cue.Reference6.empty()) {
        if (!owner.Components || !owner.Components->Component)
            throw engine::NullReferenceException("The character has no character component.");
        const int32_t variantKind = owner.Components->Component->Calculator->WeaponKindValue();
        sound = manager->GetHitSound(static_cast<HitAssetCategory>(cue.Int5),
                                     static_cast<masterdata::AssetVariantKind>(variantKind));
    } else {
        const int32_t kind = cue.Int7 == 0 ? 2 : cue.Int7;
        sound = manager->GetLoaded(cue.Reference6, static_cast<AssetKind>(kind), true);
    }
    // A missing sound is only logged, so the calling state carries on.
    if (!sound) {
        engine::Debug::LogWarning(std::string(caller) + ": no sound for the cue of state " + cue.Reference4 + " (" +
                                  (cue.Reference6.empty() ? "hit category " + std::to_string(cue.Int5) : cue.Reference6) +
                                  ")");
        return;
    }
    engine::Ref<engine::Transform> ownerTransform = owner.transform();
    const SoundHelper::Parameters parameters =
        SoundHelper::BuildParameters(static_cast<float>(cue.Percent), 0.0f, 0.0f, 0.0f, 0.0f, cue.Scale);
    // The offset is added along the world axes and does not turn with the owner: (1, 0, 0) is
    // towards +x whichever way the character faces. The span only views the built parameters, so
    // they must stay alive until this call returns; without any, an empty span is passed.
    sound->PlayAtPosition(ownerTransform.get(), ownerTransform->position() + cue.VectorA,
                          parameters ? std::span<const sound::SoundParameter>(*parameters)
                                     : std::span<const sound::SoundParameter>());
}

}  // namespace orvane
