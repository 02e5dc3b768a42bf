/*
 * Builds a character's stats from master data, the individual values of its status record and the
 * calculator's bonuses. SetUp fills the calculator, then restores a body the registry knows or
 * rolls a new one, and creates the stats the later methods work on. RestoreParameters,
 * RescaleParameters and ApplySoulStatus recompute those stats in place, and StoreStatus puts the
 * record back into the registry. GameState::StatMultiplier carries the player's life ratio from
 * storing to restoring.
 */
#include "character/status/StatusSetup.h"

#include "character/animation/CharacterAnimation.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "character/visuals/CharacterVisuals.h"
#include "character/status/StatusSetup2.h"
#include "rendering/highlight/HighlightFieldValues.h"
#include "character/ai/AiNavigationController.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/state/GameState.h"
#include "gameplay/ActorView.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/localization/TextTables.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <optional>

ENGINE_REGISTER_TYPE_NAMED(orvane::StatusSetup, StatusSetup)

namespace orvane {

namespace {

constexpr float ThirdFactor = 0.333f;

int32_t Nearest(float x) { return engine::Mathf::RoundToInt(x); }

// value / maximum as a float; none for a maximum of 0 or less, where the ratio means nothing.
std::optional<float> LifeRatio(const IIntRange& life) {
    if (life.Maximum() <= 0) return std::nullopt;
    return static_cast<float>(life.Value()) / static_cast<float>(life.Maximum());
}

}  // namespace

void StatusSetup::DescribeFields(engine::Fields<StatusSetup>& f) {
    f("Profile", &StatusSetup::Profile)("RewardAmount", &StatusSetup::RewardAmount)(
        "TimedEffects", &StatusSetup::TimedEffects)("EventRelay", &StatusSetup::EventRelay)(
        "Animation", &StatusSetup::Animation)("Visuals", &StatusSetup::Visuals)("BoxCollider", &StatusSetup::BoxCollider)(
        "HighlightProfiles", &StatusSetup::HighlightProfiles);
}

bool StatusSetup::IsPlayerBody() const { return CompareTag(CharacterBase::kPlayerSideTag); }

engine::Ref<CharacterBase> StatusSetup::OwnerCharacter() const {
    return Owner ? Owner : GetComponent<CharacterBase>();
}

// k is 1 for life, 2 for stamina, 3 for strength and 4 for trunk, one more than the index of the
// same stat in the value arrays.
int32_t StatusSetup::IndividualValue(int k) const {
    if (!StatusRecord) return 0;
    switch (k) {
        case 1: return StatusRecord->IndividualValue1;
        case 2: return StatusRecord->IndividualValue2;
        case 3: return StatusRecord->IndividualValue3;
        case 4: return StatusRecord->IndividualValue4;
        default: return 0;
    }
}

// Individual value and bonus add up to a percentage of the base: 80 and 15 on a base of 200 give
// 190. Without a status record the bonus counts alone.
int32_t StatusSetup::Scaled(int k, int32_t base) const {
    const auto sum = static_cast<float>(IndividualValue(k) + Calculator->Bonus(k));
    return Nearest(sum * 0.01f * static_cast<float>(base));
}

// Raises the player's values outside quests in two steps, each rounded: with a modifier of 0.1 and
// an effect rate of 0.2, 100 becomes 110 and then 132, not the 130 of a summed rate. The array
// order has to match the meal kinds counted from FirstMealKind.
void StatusSetup::ApplyMealRule(std::array<int32_t, 4>& values) const {
    if (!IsPlayerBody() || GameState::IsQuestActive) return;
    auto registry = CharacterStatusRegistry::Instance();
    for (int i = 0; i < 4; ++i) {
        const int32_t kind = CharacterStatusRegistry::FirstMealKind + i;
        const int32_t v = values[static_cast<size_t>(i)];
        const int32_t w = Nearest(static_cast<float>(v) * registry->MealModifier(kind).Rate) + v;
        values[static_cast<size_t>(i)] = w + Nearest(static_cast<float>(w) * registry->GetMealEffectRate(kind));
    }
}

// Life and stamina begin full and the gauge at 0. These are new objects, so whoever holds or
// watches an earlier stat has to fetch it again, as StaminaAnimationSpeed does in its Update.
void StatusSetup::CreateStats(const std::array<int32_t, 4>& v) {
    Status = std::make_shared<LifeStat>(0, v[0], v[0]);
    Stamina = std::make_shared<StaminaStat>(0.0f, static_cast<float>(v[1]), static_cast<float>(v[1]));
    Strength = std::make_shared<StrengthStat>(1, StatCeiling, v[2]);
    Trunk = std::make_shared<TrunkStat>(1, StatCeiling, v[3]);
    BodyGauge = std::make_shared<BodyGaugeStat>(0, Calculator->SubRow()->GaugeMax(), 0);
}

void StatusSetup::BindNavigation() {
    AiController = GetComponent<AiNavigationController>();
    if (AiController) AiController->Character = OwnerCharacter();
}

// A body id found in the registry gets its record, kinds and correction key back. Any other id is
// rolled and then registered, so the next call for it restores the same values instead of rolling
// again.
void StatusSetup::SetUp(int64_t bodyId, int32_t variant) {
    const bool hasHost = MasterDataHost::HasInstance();
    const int32_t milestone = GameState::GetMilestoneLevel();
    // Comes first, because the soul, weapon and sub rows used below are read from the calculator.
    // Without a master-data host it works on a default BodyData.
    Calculator->Setup(hasHost ? MasterDataHost::Instance()->Get<BodyData>(bodyId) : BodyData(), milestone);
    auto registry = CharacterStatusRegistry::Instance();
    const SoulParamater& soul = Calculator->SoulRow();
    // A lambda because Scaled reads StatusRecord: each path calls it only after it has set its own
    // record.
    const auto scaledValues = [&] {
        std::array<int32_t, 4> values{Scaled(1, soul->LifeRate()), Scaled(2, soul->StaminaRate()),
                                      Scaled(3, soul->StrengthRate()), Scaled(4, soul->TrunkRate())};
        ApplyMealRule(values);
        return values;
    };

    std::shared_ptr<CharacterStatus> known;
    auto set = std::make_shared<EffectKindSet>();
    if (registry->TryGetStatus(bodyId, known)) {
        StatusRecord = known;
        CreateStats(scaledValues());
        ApplyBodyAppearance(variant);
        set->Init(OwnerCharacter(), {known->PassiveSkillId1, known->PassiveSkillId2, known->PassiveSkillId3});
        // A new body uses its rarity id as the correction key too, so the one stored key restores
        // both.
        Calculator->SetRarityId(known->WeaponCorrectionKey);
        Calculator->SetCorrectionKey(known->WeaponCorrectionKey);
        PassiveSet = PassiveEffects = set;
        BindNavigation();
        registry->RegisterStatus(bodyId, known);
        return;
    }

    // Writes the rolled rarity to the calculator, so it has to run before the correction row is
    // picked by RarityId.
    set->SetUpFromCharacter(*this);
    PassiveSet = PassiveEffects = set;
    const WeaponCorrectionValueGroup correction =
        hasHost ? WeaponCorrectionValueGroup::Pick(*MasterDataHost::Instance(), Calculator->RarityId(), milestone)
                : WeaponCorrectionValueGroup();
    Calculator->SetCorrectionRow(correction);
    Calculator->SetCorrectionKey(Calculator->RarityId());
    const WeaponCorrectionValueGroup::Draws drawn = correction.Draw();
    const std::vector<int32_t>& kinds = set->Kinds();
    // A list of fewer than three kinds is filled up with 0, the mark of an empty slot.
    const auto kindAt = [&kinds](size_t i) { return i < kinds.size() ? kinds[i] : 0; };
    const std::array<float, 3> floats = Calculator->SubRow().NewStatusValues();
    StatusRecord = std::make_shared<CharacterStatus>(bodyId, drawn.A, drawn.B, drawn.C, drawn.D, false, false, kindAt(0),
                                                     kindAt(1), kindAt(2), Calculator->RarityId(), false, false, false,
                                                     engine::Vector3(), floats[0], floats[1], floats[2]);
    // The record has to exist by now; otherwise the drawn individual values would be missing from
    // the stats.
    CreateStats(scaledValues());
    registry->RegisterStatus(bodyId, StatusRecord);
    ApplyBodyAppearance(variant);
    // SetUpFromCharacter only stored the kinds. The effects are created after CreateStats because
    // they keep bonus entries in the stats, and entries made earlier would be lost with replaced
    // stat objects.
    set->Initialize(kinds);
    BindNavigation();
}

// Passes the weapon row and the appearance values to the parameter block, the owner, the animation
// and the visuals, skipping whichever is absent. It reads KeepsPosition from StatusRecord, so
// SetUp sets the record first; without one the flag counts as false.
void StatusSetup::ApplyBodyAppearance(int32_t variant) {
    const WeaponData& weapon = Calculator->WeaponRow();
    // The block of the character's view; the object's own block when the view holds none.
    engine::Ref<CharacterParams> params;
    if (const engine::Ref<ActorView> view = GetComponent<ActorView>()) params = view->Params.As<CharacterParams>();
    if (!params) params = GetComponent<CharacterParams>();
    if (params) params->SetWeaponRow(weapon);
    const bool player = IsPlayerBody();
    const bool keepsPosition = StatusRecord && StatusRecord->KeepsPosition;
    const bool hidden = !keepsPosition && !player;
    const std::array<int32_t, 5>& looks = Calculator->AppearanceValues();
    // False only for a body that is not the player's, has a non-zero fifth appearance value and
    // does not keep its position.
    const bool ownerFlag = (looks[4] != 0 && !player) ? keepsPosition : true;
    const engine::Ref<CharacterBase> owner = OwnerCharacter();
    if (owner) owner->SetUpAppearance(weapon->Kind(), weapon->IntField33(), ownerFlag, variant);
    engine::Ref<CharacterAnimation> animation = Animation ? Animation : GetComponentInChildren<CharacterAnimation>(true);
    if (animation) {
        animation->SelectOverrideController(weapon->Kind(), hidden, looks[4], weapon->Kind() == 2);
        animation->SetWeaponData(weapon);
    }
    engine::Ref<CharacterVisuals> visuals = Visuals ? Visuals : GetComponentInChildren<CharacterVisuals>(true);
    if (visuals)
        visuals->ApplyFromValues(hidden, weapon->Kind(), looks[0], looks[1], looks[2], looks[3], looks[4],
                                 weapon->KindVariant());
}

bool StatusSetup::StoreStatus() {
    if (!StatusRecord) return false;
    auto registry = CharacterStatusRegistry::Instance();
    std::shared_ptr<CharacterStatus> stored;
    // The registry's flags win over those of this record, so that replacing the entry below does
    // not undo changes made there. They are copied before the position is saved, since
    // KeepsPosition decides whether it is.
    if (registry->TryGetStatus(StatusRecord->CharaId, stored) && stored) {
        StatusRecord->HasBeenUsed = stored->HasBeenUsed;
        StatusRecord->ExtraFlag = stored->ExtraFlag;
        StatusRecord->ScriptFlag = stored->ScriptFlag;
        StatusRecord->KeepsPosition = stored->KeepsPosition;
        StatusRecord->CycleFlag = stored->CycleFlag;
    }
    if (StatusRecord->KeepsPosition) StatusRecord->RememberedPosition = transform()->position();
    // Life of 30 out of 120 stores 0.25, which RestoreParameters and ApplySoulStatus apply to the
    // new maximum. With a maximum of 0 the former multiplier stays.
    if (IsPlayerBody() && Status)
        if (const auto ratio = LifeRatio(*Status)) GameState::StatMultiplier = *ratio;
    return registry->ReplaceStatus(StatusRecord->CharaId, StatusRecord);
}

// Recomputes the existing stats from the soul row, without the meal rates that SetUp and
// ApplySoulStatus add. Stamina is refilled, while the player's life returns at the stored ratio.
void StatusSetup::RestoreParameters() {
    const SoulParamater& soul = Calculator->SoulRow();
    Status->SetMaximum(Scaled(1, soul->LifeRate()));
    Stamina->SetMaximum(static_cast<float>(Scaled(2, soul->StaminaRate())));
    Strength->SetValue(Scaled(3, soul->StrengthRate()));
    Trunk->SetValue(Scaled(4, soul->TrunkRate()));
    const float multiplier = IsPlayerBody() ? GameState::StatMultiplier : 1.0f;
    // Read back after SetMaximum, so the ratio applies to the new maximum: 0.25 of 200 gives 50.
    Status->SetValue(Nearest(static_cast<float>(Status->Maximum()) * multiplier));
    Stamina->SetValue(Stamina->Maximum());
}

// Recomputes life, strength and trunk, with the growth multipliers if asked, and leaves stamina
// alone. Life keeps its ratio: 50 of 200 becomes 75 when the new maximum is 300.
void StatusSetup::RescaleParameters(bool useMultipliers) {
    const float l = useMultipliers ? GetLifeMultiplier() : 1.0f;
    const float s = useMultipliers ? GetStrengthMultiplier() : 1.0f;
    const float t = useMultipliers ? GetTrunkMultiplier() : 1.0f;
    const SoulParamater& soul = Calculator->SoulRow();
    // The percentage of Scaled as a plain factor, so that each product below is rounded once,
    // after the growth multiplier.
    const auto factor = [this](int k) { return static_cast<float>(IndividualValue(k) + Calculator->Bonus(k)) * 0.01f; };
    // A life without a maximum has no ratio to keep: the new life is full.
    const float ratio = LifeRatio(*Status).value_or(1.0f);
    const int32_t maximum = Nearest(static_cast<float>(soul->LifeRate()) * l * factor(1));
    // The ratio has to be taken before this call, which replaces the maximum it is measured
    // against.
    Status->SetMaximum(maximum);
    Status->SetValue(Nearest(ratio * static_cast<float>(maximum)));
    Strength->SetValue(Nearest(static_cast<float>(soul->StrengthRate()) * s * factor(3)));
    Trunk->SetValue(Nearest(static_cast<float>(soul->TrunkRate()) * t * factor(4)));
}

// Uses the soul's current stat values as bases in place of the soul row's rates, scaled by this
// body's own individual values and bonuses. Both sides need their four stats already created.
bool StatusSetup::ApplySoulStatus(StatusSetup2& soul) {
    std::array<int32_t, 4> values{Scaled(1, soul.Status->Value()), Scaled(2, engine::Mathf::RoundToInt(soul.Stamina->Value())),
                                  Scaled(3, soul.Strength->Value()), Scaled(4, soul.Trunk->Value())};
    ApplyMealRule(values);
    Status->SetMaximum(values[0]);
    Status->SetValue(Nearest(static_cast<float>(values[0]) * GameState::StatMultiplier));
    if (auto* flags = dynamic_cast<IRangeFlags*>(Status.get())) flags->SetDepleted(false);
    Stamina->SetMaximum(static_cast<float>(values[1]));
    Stamina->SetValue(Stamina->Maximum());
    // One subscription per stamina stat, however often the soul is applied.
    if (auto stamina = GetStaminaStat(); stamina && countedStamina_ != stamina.get()) {
        // SetUp may have created a new stamina stat since the last call. The old subscription ends
        // and the new stat gets its own, while a second one on the same stat would count each
        // exhaustion twice.
        staminaSubscription_.Dispose();
        countedStamina_ = stamina.get();
        staminaSubscription_ = stamina->DepletedProperty().Subscribe([this](bool depleted) { OnStaminaExhausted(depleted); });
    }
    Strength->SetValue(values[2]);
    Trunk->SetValue(values[3]);
    return true;
}

// Caps life and stamina at a third of their maximum, which itself stays whole, and cuts the values
// of strength and trunk: a life maximum of 100 gives a cap of 33, a strength of 60 becomes 20. The
// Reduced guard matters most for strength and trunk, which a second pass would cut to about a
// ninth.
void StatusSetup::ReduceToThird() {
    if (Reduced) return;
    Reduced = true;
    if (auto* life = dynamic_cast<ModifiedStat*>(Status.get())) {
        life->SetCap(Nearest(static_cast<float>(life->Maximum()) * ThirdFactor));
        life->SetValue(life->Cap());
    }
    if (auto* stamina = dynamic_cast<ModifiedFloatStat*>(Stamina.get())) {
        // A regeneration run by StateFlagTimer stops at this cap as well, unless it rounds to 0,
        // which the timer takes as no cap.
        stamina->SetCap(static_cast<float>(Nearest(stamina->Maximum() * ThirdFactor)));
        stamina->SetValue(stamina->Cap());
    }
    for (IIntRange* stat : {Strength.get(), Trunk.get()})
        if (auto* modified = dynamic_cast<ModifiedStat*>(stat))
            modified->SetValue(Nearest(static_cast<float>(modified->GetValue()) * ThirdFactor));
}

void StatusSetup::RefreshPassiveEffects() {
    // Bodies other than the player's keep their effects as Initialize last refreshed them, as far
    // as this method is concerned.
    if (IsPlayerBody() && PassiveSet) PassiveSet->RefreshAll();
}

void StatusSetup::OnStaminaExhausted(bool depleted) {
    // Only the turn to depleted is counted; the recovery arrives here too, with false.
    if (depleted && IsPlayerBody()) GameState::PlayRecords.IncrementRecord14();
}

// The three components of one growth vector serve life, strength and trunk. The player's body gets
// 1, so RescaleParameters gives it the same values with or without multipliers.
float StatusSetup::GetLifeMultiplier() const { return IsPlayerBody() ? 1.0f : TextTables::GrowthMultipliers().x; }
float StatusSetup::GetStrengthMultiplier() const { return IsPlayerBody() ? 1.0f : TextTables::GrowthMultipliers().y; }
float StatusSetup::GetTrunkMultiplier() const { return IsPlayerBody() ? 1.0f : TextTables::GrowthMultipliers().z; }

// These getters cast the general stat members to their concrete classes. They return null before
// the stats exist or when a member holds another class, so callers have to check the result.
std::shared_ptr<LifeStat> StatusSetup::GetLifeStat() const { return std::dynamic_pointer_cast<LifeStat>(Status); }
std::shared_ptr<StaminaStat> StatusSetup::GetStaminaStat() const { return std::dynamic_pointer_cast<StaminaStat>(Stamina); }
std::shared_ptr<StrengthStat> StatusSetup::GetStrengthStat() const {
    return std::dynamic_pointer_cast<StrengthStat>(Strength);
}
std::shared_ptr<TrunkStat> StatusSetup::GetTrunkStat() const { return std::dynamic_pointer_cast<TrunkStat>(Trunk); }
std::shared_ptr<BodyGaugeStat> StatusSetup::GetBodyGaugeStat() const {
    return std::dynamic_pointer_cast<BodyGaugeStat>(BodyGauge);
}

void StatusSetup::OnDestroy() {
    // The callback captures this component, and a shared pointer elsewhere can keep the stat alive
    // longer, so the subscription has to end here.
    staminaSubscription_.Dispose();
    CharacterComponent::OnDestroy();
}

}  // namespace orvane
