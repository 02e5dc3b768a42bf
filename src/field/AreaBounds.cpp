/*
 * Publishes the AreaBounds component in the global hub when it wakes, and registers AreaBounds,
 * SpawnPoint and StartMarker under their plain names.
 */
#include "field/AreaBounds.h"
#include "field/StartMarker.h"

#include "foundation/core/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void AreaBounds::Awake() { GlobalGameState::SetAreaBounds(engine::Ref<AreaBounds>(this)); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaBounds, AreaBounds)
ENGINE_REGISTER_TYPE_NAMED(orvane::SpawnPoint, SpawnPoint)
ENGINE_REGISTER_TYPE_NAMED(orvane::StartMarker, StartMarker)
