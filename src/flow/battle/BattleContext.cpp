#include "flow/battle/BattleContext.h"

#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void BattleContext::Begin(int32_t mode) {
    Mode = mode;
    gameObject()->SetActive(true);
    IsBattleActive.SetValue(true);
}

void BattleContext::EnlistUnit(const engine::Ref<CharacterBase>& character) {
    if (!character || std::find(units_.begin(), units_.end(), character) != units_.end()) return;
    units_.push_back(character);
    ++UnitCount;
}

void BattleContext::Start() { GlobalGameState::SetBattle(engine::Ref<BattleContext>(this)); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleContext, BattleContext)
