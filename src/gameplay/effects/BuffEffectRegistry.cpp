/*
 * Turns a character's buff skill into running effects through a table of shared handlers keyed by
 * buff kind. Awake fills the table and publishes the component as the buff service, so no handler
 * is found before it has run. An activation goes from the weapon id to the skill row, spawns the
 * skill's visual effect, then hands the rows of the skill's effect group to their handlers. The
 * cost reduction's handler writes back into this object through the service, and ApplyReduction
 * reads that state.
 */
#include "gameplay/effects/BuffEffectRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/FloatTruncation.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/effects/BuffEffects.h"
#include "gameplay/effects/ItemEffects.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BuffSkill.h"
#include "presentation/effects/EffectPool.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace orvane {

void BuffEffectRegistry::Awake() {
    const engine::Ref<IBuffService> self(engine::Ref<BuffEffectRegistry>(this));
    Handlers[1] = std::make_shared<Value3BuffEffect>();
    Handlers[2] = std::make_shared<Value4BuffEffect>();
    Handlers[3] = std::make_shared<WeaponSpeedBuffEffect>();
    Handlers[4] = std::make_shared<FlagBBuffEffect>();
    Handlers[5] = std::make_shared<PercentRecoveryEffect>();
    // Kind 6 gets the service because its state is shared by everybody and lives here, not on the
    // character.
    Handlers[6] = std::make_shared<CostReductionBuffEffect>(self);
    Handlers[7] = std::make_shared<FlagABuffEffect>();
    GlobalGameState::SetBuffs(self);
}

void BuffEffectRegistry::ActivateBuffSkill(int32_t /*unused*/, CharacterBase& character) {
    const CharacterComponent* component = character.Components ? character.Components->Component.get() : nullptr;
    if (!component || !component->Calculator || !MasterDataHost::HasInstance()) return;
    const MasterDataHost& host = *MasterDataHost::Instance();
    const BuffSkill skill = BuffSkill::OfWeapon(host, component->Calculator->WeaponId());
    if (!skill.HasBuffer()) return;
    if (const auto address = EffectPool::GetBuffEffectName(skill->EffectNumber()))
        EffectPool::Instance()->Spawn(*address, character.transform()->position(), engine::Vector3::zero(),
                                      engine::Vector3::one(), {}, false);
    const auto rows = host.GetAll<BuffSkillEffect>();
    if (!rows) return;
    const int32_t group = skill->EffectGroupId();
    // A copy of the group: a handler may reach code that reads the table again.
    std::vector<BuffSkillEffect> effects;
    for (const BuffSkillEffect& row : *rows)
        if (row->GroupId() == group) effects.push_back(row);
    for (const BuffSkillEffect& row : effects) {
        // A row whose kind has no handler is skipped and the remaining rows still run.
        const auto handler = Handlers.find(row->Kind());
        if (handler != Handlers.end() && handler->second) handler->second->ApplyTo(-1, row, character);
    }
}

int32_t BuffEffectRegistry::ApplyReduction(int32_t cost) const {
    if (!reductionActive_) return cost;
    // The discount is truncated, not the result: 25 percent of 30 is 7.5, cut to 7, so the cost
    // becomes 23.
    return cost - TruncateToInt(static_cast<float>(reductionPercent_) * 0.01f * static_cast<float>(cost));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BuffEffectRegistry, BuffEffectRegistry)
