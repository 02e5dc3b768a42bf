/*
 * Stores the mode directly in the shared game state, without checking its value.
 */
#include "presentation/events/SpecialModeService.h"

#include "foundation/state/GameState.h"

namespace orvane {

void SpecialModeService::SetSpecialMode(int32_t mode) { GameState::SpecialModeId = mode; }

}  // namespace orvane
