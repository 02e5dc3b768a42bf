/*
 * Keeps the live skill mask and turns a bit into its table value. Awake copies the saved mask and
 * registers the component; the two tier lookups map a kind to a bit and pass it to GetValue, which
 * reads the table for a set bit.
 */
#include "field/stage/SoulSkillFlags.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/SoulSkill.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void SoulSkillFlags::Awake() {
    Bits = GameState::SoulSkillMask;
    GlobalGameState::SetCounter(engine::Ref<SoulSkillFlags>(this));
}

int32_t SoulSkillFlags::TestAndSet(int32_t mask) {
    // With Bits 5 and mask 6 the answer is 4 and Bits becomes 7.
    const int32_t before = Bits & mask;
    if (before != mask) Bits |= mask;
    return before;
}

int32_t SoulSkillFlags::GetValue(int32_t bit) const {
    if ((Bits & bit) != bit || !MasterDataHost::HasInstance()) return 0;
    const SoulSkill row = MasterDataHost::Instance()->Find<SoulSkill>([bit](const SoulSkill& r) { return r->Id() == bit; });
    // A set bit whose row is missing is worth nothing.
    return row ? row->Value() : 0;
}

int32_t SoulSkillFlags::GetTierOneValue(int32_t kind) const {
    const int32_t bit = SoulSkill::FirstFamilyKind(kind);
    return bit == 0 ? 0 : GetValue(bit);
}

int32_t SoulSkillFlags::GetTierTwoValue(int32_t kind) const {
    const int32_t bit = SoulSkill::SecondFamilyKind(kind);
    return bit == 0 ? 0 : GetValue(bit);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SoulSkillFlags, SoulSkillFlags)
