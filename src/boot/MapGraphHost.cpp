/*
 * Gives each waking host an empty route graph and publishes the host, tied to its liveness, as
 * provider.
 */
#include "boot/MapGraphHost.h"

#include "foundation/core/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void MapGraphHost::Awake() {
    graph_ = MapRouteGraph();
    GlobalGameState::SetMapGraph(engine::Ref<IMapGraphProvider>(liveness(), this));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MapGraphHost, MapGraphHost)
