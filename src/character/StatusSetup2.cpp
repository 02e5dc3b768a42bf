/*
 * Publishes this component as the global status setup and gives it a new gauge built from
 * GameState::SoulPercent.
 */
#include "character/StatusSetup2.h"

#include "foundation/core/GlobalGameState.h"
#include "foundation/gamestate/GameState.h"
#include "gameplay/CharacterStats.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void StatusSetup2::Register() {
    GlobalGameState::SetStatusSetup(engine::Ref<StatusSetup2>(this));
    Gauge = std::make_shared<SoulGaugeStat>(0, 100, GameState::SoulPercent);
}

// The base Start runs first, so the component is published only once that has returned.
void StatusSetup2::Start() {
    CharacterComponent::Start();
    Register();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::StatusSetup2, StatusSetup2)
