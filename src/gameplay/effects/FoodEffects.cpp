/*
 * Applies food effects to the player and announces the gains as notices. Apply takes the strength
 * from the row, ApplyWithRate from a dish's rate. The recovery handlers change life or gauge first
 * and then notify. The meal handlers change no parameter themselves: they compare the new rate
 * with a stored one, either the status registry's slot for the kind or their own highest dish
 * rate, and stay silent unless it is higher.
 */
#include "gameplay/effects/FoodEffects.h"

#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/effects/EffectTargetHooks.h"

#include "engine/math/Mathf.h"

namespace orvane {

namespace {

using engine::Mathf;

void Notice(const ItemEffectData& row, int32_t amount, int32_t foodId) {
    GameState::ItemEffectEvents.OnNext({row.Kind(), amount, foodId});
}

// Prefers the value's own test for being full when it offers one; the fallback also counts a value
// above its maximum as full.
bool IsRangeFull(const IIntRange& value) {
    if (const auto* flags = dynamic_cast<const IRangeFlags*>(&value)) return flags->IsAtTop();
    return value.Value() >= value.Maximum();
}

CharacterStatusRegistry& Registry() { return *CharacterStatusRegistry::Instance(); }

float SlotRate(int32_t kind) { return Registry().MealModifier(kind).Rate; }

CharacterComponent* ActiveBody() { return Registry().ActiveBodyComponent.get(); }

IIntRange* PlayerLife() {
    const engine::Ref<CharacterComponent> body = ItemEffect::FindPlayerBodyComponent();
    return body ? body->Status.get() : nullptr;
}

IIntRange* PlayerValue5() {
    const engine::Ref<CharacterComponent> body = ItemEffect::FindPlayerBodyComponent();
    return body ? body->BodyGauge.get() : nullptr;
}

// rate percent of the maximum, in integers.
int32_t RatePercentOf(int32_t rate, int32_t maximum) {
    // The product is formed in 64 bits so that it cannot overflow, and the division drops the
    // fraction: 15 percent of 250 is 3750 / 100 = 37.
    return static_cast<int32_t>(static_cast<int64_t>(rate) * maximum / 100);
}

// Heals the player by rate percent of the active body's life maximum; false when nothing was done.
bool HealByRate(int32_t rate, int32_t& amount) {
    // Two bodies take part: the player's life decides whether to heal, the active body's maximum
    // decides how much. A rate of 30 and a maximum of 500 give 150, and amount reports this
    // computed figure even if less life was missing. On false, amount is left untouched.
    const IIntRange* life = PlayerLife();
    const CharacterComponent* active = ActiveBody();
    if (!life || IsRangeFull(*life) || !active || !active->Status) return false;
    amount = RatePercentOf(rate, active->Status->Maximum());
    ItemEffect::HealPlayer(amount);
    return true;
}

// k is the meal kind minus 3, so kinds 4 to 7 arrive as 1 to 4 and the default case serves 4.
int32_t IndividualValue(const CharacterStatus& status, int32_t k) {
    switch (k) {
        case 1: return status.IndividualValue1;
        case 2: return status.IndividualValue2;
        case 3: return status.IndividualValue3;
        default: return status.IndividualValue4;
    }
}

}  // namespace

void FoodRecoveryEffect::Apply(int32_t id, const ItemEffectData& row) {
    const IIntRange* life = PlayerLife();
    if (!life || IsRangeFull(*life)) return;
    HealPlayer(row->Amount());
    Notice(row, row->Amount(), id);
}

void FoodRecoveryEffect::ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) {
    int32_t amount = 0;
    if (HealByRate(rate, amount)) Notice(row, amount, id);
}

void FoodPercentRecoveryEffect::Apply(int32_t id, const ItemEffectData& row) {
    const IIntRange* life = PlayerLife();
    const CharacterComponent* active = ActiveBody();
    if (!life || IsRangeFull(*life) || !active || !active->Status) return;
    // Here the percentage comes from the row, while the dish variant below uses only its rate and
    // takes just the kind from the row.
    const int32_t amount = RatePercentOf(row->Amount(), active->Status->Maximum());
    HealPlayer(amount);
    Notice(row, amount, id);
}

void FoodPercentRecoveryEffect::ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) {
    int32_t amount = 0;
    if (HealByRate(rate, amount)) Notice(row, amount, id);
}

void FoodValue5Effect::Apply(int32_t id, const ItemEffectData& row) {
    IIntRange* value = PlayerValue5();
    if (!value || IsRangeFull(*value)) return;
    value->Add(row->Amount());
    Notice(row, row->Amount(), id);
}

void FoodValue5Effect::ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) {
    const IIntRange* value = PlayerValue5();
    CharacterComponent* active = ActiveBody();
    if (!value || IsRangeFull(*value) || !active || !active->BodyGauge) return;
    const int32_t amount = RatePercentOf(rate, active->BodyGauge->Maximum());
    active->BodyGauge->Add(amount);
    Notice(row, amount, id);
}

// The result is written only after the needed values were found, so a false return leaves it as it
// was. The base value comes from the soul's status, the corrections from the active body.
bool MealParameterEffect::Scaled(int32_t& result) const {
    const engine::Ref<CharacterComponent> set =
        EffectTargetHooks::SoulStatus ? EffectTargetHooks::SoulStatus() : engine::Ref<CharacterComponent>();
    const CharacterComponent* active = ActiveBody();
    if (!set || !active || !active->Calculator || !active->StatusRecord) return false;
    const int32_t k = kind_ - 3;
    float value = 0.0f;
    switch (kind_) {
        case 4:
            if (!set->Status) return false;
            value = static_cast<float>(set->Status->Value());
            break;
        case 5:
            if (!set->Stamina) return false;
            value = set->Stamina->CurrentValue();
            break;
        case 6:
            if (!set->Strength) return false;
            value = static_cast<float>(set->Strength->Value());
            break;
        default:
            if (!set->Trunk) return false;
            value = static_cast<float>(set->Trunk->Value());
            break;
    }
    // Both corrections are percentages and are added before scaling: 20 and 30 on a value of 400
    // give 50 x 0.01 x 400 = 200.
    const int32_t corrections = active->Calculator->Bonus(k) + IndividualValue(*active->StatusRecord, k);
    result = Mathf::RoundToInt(static_cast<float>(corrections) * 0.01f * value);
    return true;
}

void MealParameterEffect::Apply(int32_t id, const ItemEffectData& row) {
    const float x = static_cast<float>(row->Amount()) * 0.01f;
    // Only a strictly higher rate is announced: a slot at 0.2 silences a row of 15. A row of 30
    // passes and, with a scaled value of 200, announces 60.
    if (SlotRate(kind_) >= x) return;
    int32_t p = 0;
    if (!Scaled(p)) return;
    Notice(row, Mathf::RoundToInt(static_cast<float>(p) * x), id);
}

void MealParameterEffect::ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) {
    // The rate is recorded before the values are looked up, so a repeat of the same rate ends
    // here.
    if (!RaiseTo(highestRate_, rate)) return;
    int32_t p = 0;
    if (!Scaled(p)) return;
    // The scaled value is first raised by the kind's slot: 200 with a slot of 0.25 becomes 250.
    // Kind 6 then applies the dish rate, so 10 announces 25; the other kinds apply the registry's
    // rate for the kind.
    const float raised = static_cast<float>(p + Mathf::RoundToInt(static_cast<float>(p) * SlotRate(kind_)));
    const int32_t amount = kind_ == 6 ? Mathf::RoundToInt(static_cast<float>(rate) * 0.01f * raised)
                                      : Mathf::RoundToInt(raised * Registry().GetMealEffectRate(kind_));
    Notice(row, amount, id);
}

void MealRateEffect::Apply(int32_t id, const ItemEffectData& row) {
    const float x = static_cast<float>(row->Amount()) * 0.01f;
    if (SlotRate(kind_) >= x) return;
    // The recompute comes after the comparison, which needs the old slot, and before the notice,
    // so that its receivers find the modifiers already updated.
    if (kind_ >= 12) Registry().RecomputeMealModifiers();
    Notice(row, row->Amount(), id);
}

void MealRateEffect::ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) {
    // The comparison is with this handler's own highest dish rate, not with the registry's slot as
    // in Apply.
    if (!RaiseTo(highestRate_, rate)) return;
    Notice(row, rate, id);
}

}  // namespace orvane
