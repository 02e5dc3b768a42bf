#include "field/map/MapPointLists.h"

#include "field/map/AreaBounds.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace orvane {

void MapPointLists::Fill() {
    const engine::Ref<AreaBounds> bounds = GlobalGameState::AreaBounds();
    if (!bounds) {
        engine::Debug::LogError(NoBoundsLog);
        engine::Debug::LogError(NoPointsLog);
        return;
    }
    for (const engine::Ref<SpawnPoint>& point : bounds->Points) {
        // A point destroyed with its object reads as null: a null access, as the engine would have it.
        SpawnPoint& p = *point;
        Ids.push_back(p.Id);
        Kinds.push_back(static_cast<MapPointKind>(p.Kind));
        AreaSizes.push_back(p.AreaSize());
        Positions.push_back(p.transform()->position());
        GateOrders.push_back(p.GateOrder);
    }
}

}  // namespace orvane
