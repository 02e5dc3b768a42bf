/*
 * Publishes the scene's spawn points and picks the one where a player coming from a given map
 * arrives. Awake hands the component to the global game state, which also supplies the optional
 * check that FindGate uses to choose between several matches.
 */
#include "field/map/AreaBounds.h"
#include "field/map/StartMarker.h"

#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/MapData.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void AreaBounds::Awake() { GlobalGameState::SetAreaBounds(engine::Ref<AreaBounds>(this)); }

engine::Ref<SpawnPoint> AreaBounds::FindGate(int32_t mapId) const {
    // Without a master data host the row is empty, so that case ends in the same warning as an
    // unknown map.
    const MapData row = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<MapData>(mapId) : MapData();
    if (!row) {
        engine::Debug::LogWarningFormat(NoMapRowLog, mapId);
        return {};
    }
    const int32_t id = row->Id();
    const std::optional<bool> check = GlobalGameState::ArrivalCheck();
    engine::Ref<SpawnPoint> found;
    for (const engine::Ref<SpawnPoint>& point : Points) {
        if (!point || point->Kind != SpawnPoint::ArrivalKind || point->Id != id) continue;
        if (!found) {
            found = point;
            if (!check) break;
            continue;
        }
        const float x = point->GateOrder.x;
        // The strict comparisons keep the earlier point on a tie. For x values 3, 1, 1 a false
        // check settles on the first 1, and a true check keeps 3.
        if (*check ? x > found->GateOrder.x : x < found->GateOrder.x) found = point;
    }
    if (!found && GlobalGameState::IsChangingMap()) engine::Debug::LogWarning(NoGateLog);
    return found;
}

bool AreaBounds::IsOnNegativeSide(const engine::Ref<SpawnPoint>& point) {
    if (!point || point->Kind != SpawnPoint::ArrivalKind) {
        engine::Debug::LogWarning(NotAnArrivalLog);
        return false;
    }
    return point->transform()->position().x <= 0.0f;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaBounds, AreaBounds)
ENGINE_REGISTER_TYPE_NAMED(orvane::SpawnPoint, SpawnPoint)
ENGINE_REGISTER_TYPE_NAMED(orvane::StartMarker, StartMarker)
