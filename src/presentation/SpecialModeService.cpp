/*
 * Stores the given mode id unchanged in the global game state.
 */
#include "presentation/SpecialModeService.h"

#include "foundation/gamestate/GameState.h"

namespace orvane {

void SpecialModeService::SetSpecialMode(int32_t mode) { GameState::SpecialModeId = mode; }

}  // namespace orvane
