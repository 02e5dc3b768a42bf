/*
 * Runs the timed buffs: the shared ApplyTo turns a row into one entry of the character's
 * timed-effect registry, and the derived classes supply the Start and End pair that changes the
 * character and changes it back. Both callbacks run after ApplyTo has returned, so they capture
 * the handler, the references and the amount instead of the row. Handlers keep no state per
 * character, which lets one object serve them all.
 */
#include "gameplay/effects/BuffEffects.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/StatusComponentQueries.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "gameplay/effects/EffectTargetHooks.h"

namespace orvane {

namespace {

// Works by a delta, so bonuses from other sources survive: at 10, a buff of 20 gives 30 and its
// end leads back to 10.
void AddPercentBonus(const std::shared_ptr<IIntRange>& value, int32_t delta) {
    if (value) value->SetPercentBonus(value->PercentBonus() + delta);
}

}  // namespace

void TimedBuffEffect::ApplyTo(int32_t id, const BuffSkillEffect& row, CharacterBase& character) {
    const engine::Ref<CharacterComponent> status =
        character.Components ? character.Components->Component : engine::Ref<CharacterComponent>();
    const engine::Ref<TimedEffectRegistry> effects =
        status ? StatusComponentQueries::TimedEffects(status) : engine::Ref<TimedEffectRegistry>();
    if (!effects) return;
    // The callbacks test these references again, as the character or its component may be gone by
    // the time they run.
    const engine::Ref<CharacterBase> owner(&character);
    const int32_t kind = row->Kind();
    const int32_t amount = row->Amount();
    // Keeps the handler alive while the registry holds the callbacks; shared_from_this requires
    // that the handler is owned by a shared_ptr.
    const std::shared_ptr<const TimedBuffEffect> self = shared_from_this();
    // The end undoes only a start that ran (clearing the registry ends entries that never started).
    const auto started = std::make_shared<bool>(false);
    effects->AddSingle(
        id, kind, static_cast<float>(row->Duration()),
        [self, owner, status, amount, started] {
            // A repeated call returns here, so the amount is not added twice in one run.
            if (*started || !owner || !status) return;
            *started = true;
            self->Start(*owner, *status, amount);
        },
        [self, owner, status, effects, id, kind, amount, started](GameTimer&, const std::any&) {
            if (*started && owner && status) self->End(*owner, *status, amount);
            *started = false;
            // Removed even when there was nothing to undo; otherwise the entry would keep blocking
            // its id and kind.
            if (effects) effects->RemoveSingle(id, kind);
        },
        0.0f);
}

void Value3BuffEffect::Start(CharacterBase&, CharacterComponent& status, int32_t amount) const {
    AddPercentBonus(status.Strength, amount);
}
void Value3BuffEffect::End(CharacterBase&, CharacterComponent& status, int32_t amount) const {
    AddPercentBonus(status.Strength, -amount);
}

void Value4BuffEffect::Start(CharacterBase&, CharacterComponent& status, int32_t amount) const {
    AddPercentBonus(status.Trunk, amount);
}
void Value4BuffEffect::End(CharacterBase&, CharacterComponent& status, int32_t amount) const {
    AddPercentBonus(status.Trunk, -amount);
}

void WeaponSpeedBuffEffect::Start(CharacterBase& character, CharacterComponent& status, int32_t amount) const {
    // The amount is a percentage: 150 gives a scale of 1.5. With the hook unset, only the refresh
    // runs.
    if (EffectTargetHooks::ScaleWeaponSpeed) EffectTargetHooks::ScaleWeaponSpeed(status, static_cast<float>(amount) * 0.01f);
    character.RefreshStatus();
}
void WeaponSpeedBuffEffect::End(CharacterBase& character, CharacterComponent& status, int32_t) const {
    if (EffectTargetHooks::ResetWeaponSpeed) EffectTargetHooks::ResetWeaponSpeed(status);
    character.RefreshStatus();
}

void FlagBBuffEffect::Start(CharacterBase& character, CharacterComponent&, int32_t) const { character.SetPassiveFlagB(true); }
void FlagBBuffEffect::End(CharacterBase& character, CharacterComponent&, int32_t) const { character.SetPassiveFlagB(false); }

void CostReductionBuffEffect::ApplyTo(int32_t id, const BuffSkillEffect& row, CharacterBase& character) {
    TimedBuffEffect::ApplyTo(id, row, character);
    // Written here and not in Start, because Start does not run again for a buff that is still
    // active: a second activation with 30 during one with 20 changes the percentage to 30 at once.
    if (service_) service_->SetReductionPercent(row->Amount());
}
void CostReductionBuffEffect::Start(CharacterBase&, CharacterComponent&, int32_t) const {
    if (service_) service_->SetReductionActive(true);
}
void CostReductionBuffEffect::End(CharacterBase&, CharacterComponent&, int32_t) const {
    if (service_) service_->SetReductionActive(false);
}

void FlagABuffEffect::Start(CharacterBase& character, CharacterComponent&, int32_t) const { character.SetBuffFlagA(true); }
void FlagABuffEffect::End(CharacterBase& character, CharacterComponent&, int32_t) const { character.SetBuffFlagA(false); }

}  // namespace orvane
