#include "gameplay/effects/BuffEffects.h"
#include "character/animation/CharacterAnimation.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/TimedEffectRegistry.h"

namespace orvane {

namespace {

void AddPercentBonus(const std::shared_ptr<IIntRange>& value, int32_t delta) {
    if (value) value->SetPercentBonus(value->PercentBonus() + delta);
}

}  // namespace

void TimedBuffEffect::ApplyTo(int32_t id, const BuffSkillEffect& row, CharacterBase& character) {
    const engine::Ref<StatusSetup> status =
        character.Components ? character.Components->Component.As<StatusSetup>() : engine::Ref<StatusSetup>();
    if (!status || !status->TimedEffects) return;
    const engine::Ref<TimedEffectRegistry> effects = status->TimedEffects;
    const engine::Ref<CharacterBase> owner(&character);
    const int32_t kind = row->Kind();
    const int32_t amount = row->Amount();
    const std::shared_ptr<const TimedBuffEffect> self = shared_from_this();
    // The end undoes only a start that ran (clearing the registry ends entries that never started).
    const auto started = std::make_shared<bool>(false);
    effects->AddSingle(
        id, kind, static_cast<float>(row->Duration()),
        [self, owner, status, amount, started] {
            if (*started || !owner || !status) return;
            *started = true;
            self->Start(*owner, *status, amount);
        },
        [self, owner, status, effects, id, kind, amount, started](GameTimer&, const std::any&) {
            if (*started && owner && status) self->End(*owner, *status, amount);
            *started = false;
            if (effects) effects->RemoveSingle(id, kind);
        },
        0.0f);
}

void Value3BuffEffect::Start(CharacterBase&, StatusSetup& status, int32_t amount) const {
    AddPercentBonus(status.Strength, amount);
}
void Value3BuffEffect::End(CharacterBase&, StatusSetup& status, int32_t amount) const {
    AddPercentBonus(status.Strength, -amount);
}

void Value4BuffEffect::Start(CharacterBase&, StatusSetup& status, int32_t amount) const {
    AddPercentBonus(status.Trunk, amount);
}
void Value4BuffEffect::End(CharacterBase&, StatusSetup& status, int32_t amount) const {
    AddPercentBonus(status.Trunk, -amount);
}

void WeaponSpeedBuffEffect::Start(CharacterBase& character, StatusSetup& status, int32_t amount) const {
    if (status.Animation) status.Animation->ApplyWeaponParametersScaled(static_cast<float>(amount) * 0.01f);
    character.RefreshStatus();
}
void WeaponSpeedBuffEffect::End(CharacterBase& character, StatusSetup& status, int32_t) const {
    if (status.Animation) status.Animation->ApplyWeaponParameters();
    character.RefreshStatus();
}

void FlagBBuffEffect::Start(CharacterBase& character, StatusSetup&, int32_t) const { character.SetPassiveFlagB(true); }
void FlagBBuffEffect::End(CharacterBase& character, StatusSetup&, int32_t) const { character.SetPassiveFlagB(false); }

void CostReductionBuffEffect::ApplyTo(int32_t id, const BuffSkillEffect& row, CharacterBase& character) {
    TimedBuffEffect::ApplyTo(id, row, character);
    if (service_) service_->SetReductionPercent(row->Amount());
}
void CostReductionBuffEffect::Start(CharacterBase&, StatusSetup&, int32_t) const {
    if (service_) service_->SetReductionActive(true);
}
void CostReductionBuffEffect::End(CharacterBase&, StatusSetup&, int32_t) const {
    if (service_) service_->SetReductionActive(false);
}

void FlagABuffEffect::Start(CharacterBase& character, StatusSetup&, int32_t) const { character.SetBuffFlagA(true); }
void FlagABuffEffect::End(CharacterBase& character, StatusSetup&, int32_t) const { character.SetBuffFlagA(false); }

}  // namespace orvane
