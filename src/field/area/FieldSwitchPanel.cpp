/*
 * Forwards the cycle request to GameState and registers the panel type with the engine.
 */
#include "field/area/FieldSwitchPanel.h"

#include "foundation/state/GameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void FieldSwitchPanel::AdvanceCycle() { GameState::AdvanceDayPhase(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldSwitchPanel, FieldSwitchPanel)
