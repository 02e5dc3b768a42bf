/*
 * Hands the battle context to GlobalGameState in Start, so construction alone does not publish it.
 */
#include "flow/BattleContext.h"

#include "foundation/core/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void BattleContext::Start() { GlobalGameState::SetBattle(engine::Ref<BattleContext>(this)); }

}  // namespace orvane

// The registered name leaves out the namespace.
ENGINE_REGISTER_TYPE_NAMED(orvane::BattleContext, BattleContext)
