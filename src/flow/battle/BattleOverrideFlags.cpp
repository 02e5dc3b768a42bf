#include "flow/battle/BattleOverrideFlags.h"

#include "flow/battle/BattleContext.h"
#include "character/CharacterComponentBundle.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/Exceptions.h"

namespace orvane {

void BattleOverrideFlags::ApplyDefeat(bool hitFirst, bool hitSecond, const engine::Ref<CharacterBase>& unit) const {
    if (!((hitFirst && First) || (hitSecond && Second))) return;
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    if (!battle || !unit) return;
    for (const engine::Ref<CharacterBase>& candidate : battle->GetUnits()) {
        if (candidate.get() != unit.get()) continue;
        const auto* component = candidate->Components ? candidate->Components->Component.get() : nullptr;
        if (!component || !component->Status) throw engine::NullReferenceException("The unit has no life range.");
        IIntRange& life = *component->Status;
        life.Add(-life.Maximum());
    }
}

}  // namespace orvane
