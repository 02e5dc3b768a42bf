/*
 * Decides Target's visibility a single time, at start: a PhaseCount of 11 hides it, 12 shows it.
 */
#include "field/stage/ChartGatedObject.h"

#include "foundation/state/GameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ChartGatedObject::Start() { Target->SetActive(GameState::PhaseCount > LastHiddenLocation); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartGatedObject, ChartGatedObject)
