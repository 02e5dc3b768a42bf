#include "field/map/AreaBounds.h"
#include "field/map/StartMarker.h"

#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void AreaBounds::Awake() { GlobalGameState::SetAreaBounds(engine::Ref<AreaBounds>(this)); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaBounds, AreaBounds)
ENGINE_REGISTER_TYPE_NAMED(orvane::SpawnPoint, SpawnPoint)
ENGINE_REGISTER_TYPE_NAMED(orvane::StartMarker, StartMarker)
