/*
 * Finds a weapon's buff skill through the host and resolves its effect group to rows.
 */
#include "masterdata/tables/BuffSkill.h"

#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

BuffSkill BuffSkill::OfWeapon(const MasterDataHost& host, int32_t weaponId) {
    return host.Find<BuffSkill>([weaponId](const BuffSkill& r) { return r->WeaponId() == weaponId; });
}

std::vector<BuffSkillEffect> BuffSkill::Effects(const MasterDataHost& host) const {
    // Otherwise the empty row's default group id could match real effects.
    if (!HasBuffer()) return {};
    return BuffSkillEffect::OfGroup(host, Get()->EffectGroupId());
}

}  // namespace orvane
