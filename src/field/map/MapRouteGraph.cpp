/*
 * Finds routes between maps with a breadth-first search over the relation links and turns the next
 * step into a guide target in the scene. ShowRouteTo takes the second map of the route, MatchGates
 * finds the spawn points that lead there, and MatchGateMarker pairs a point with an exit object by
 * position. SearchRoute walks the same links but only answers whether a map can be reached,
 * starting from CurrentMapId and not from the hub's current map.
 */
#include "field/map/MapRouteGraph.h"

#include "field/map/AreaBounds.h"
#include "presentation/scene/IGameObjectList.h"
#include "field/map/SpawnPoint.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/MapRelationData.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace orvane {

MapRouteGraph::MapRouteGraph() { BuildFromMasterData(); }

// Appends without clearing, so a second call would list each link twice.
void MapRouteGraph::BuildFromMasterData() {
    if (!MasterDataHost::HasInstance()) return;
    const auto rows = MasterDataHost::Instance()->GetAll<MapRelationData>();
    if (!rows) return;
    for (const MapRelationData& row : *rows) {
        AddEdge(row->MapIdA(), row->MapIdB());
        AddEdge(row->MapIdB(), row->MapIdA());
    }
}

void MapRouteGraph::AddEdge(int32_t from, int32_t to) { Adjacency[from].push_back(to); }

const std::vector<int32_t>& MapRouteGraph::Neighbours(int32_t mapId) const {
    // Static, so the reference returned for a map without links stays valid after the call.
    static const std::vector<int32_t> none;
    auto it = Adjacency.find(mapId);
    return it == Adjacency.end() ? none : it->second;
}

std::vector<int32_t> MapRouteGraph::FindRoute(int32_t start, int32_t goal) const {
    std::vector<int32_t> route;
    std::unordered_set<int32_t> visited;
    std::unordered_map<int32_t, int32_t> parent;
    std::deque<int32_t> queue{start};
    // Maps are marked when queued, not when expanded, so two-way links and loops cannot queue a
    // map twice.
    visited.insert(start);
    while (!queue.empty()) {
        const int32_t current = queue.front();
        queue.pop_front();
        if (current == goal) {
            // Walks back from the goal, then reverses. With links 1-2, 2-3 and 1-4, a route from 1
            // to 3 collects 3, 2, 1 and returns 1, 2, 3. When start equals goal the loop does not
            // run and the route is that one map.
            for (int32_t id = goal; id != start; id = parent.at(id)) route.push_back(id);
            route.push_back(start);
            std::reverse(route.begin(), route.end());
            return route;
        }
        // The first parent to reach a map keeps it.
        for (int32_t next : Neighbours(current))
            if (visited.insert(next).second) {
                queue.push_back(next);
                parent.emplace(next, current);
            }
    }
    return route;
}

void MapRouteGraph::ShowRouteTo(int32_t destinationMapId) {
    // A request for map 17 searches for 15, so a player already in 15 gets a one-map route and the
    // target is cleared.
    const int32_t destination =
        destinationMapId == RedirectedDestination ? RedirectedDestinationTarget : destinationMapId;
    const std::vector<int32_t> route = FindRoute(GlobalGameState::CurrentMapId(), destination);
    if (route.size() < 2) {
        GuideTarget.SetValue({});
        return;
    }
    MatchGates(GlobalGameState::AreaBounds(), route[1]);
}

void MapRouteGraph::MatchGates(const engine::Ref<AreaBounds>& area, int32_t nextMapId) {
    if (!area) return;
    // A copy: a guide observer may change the area's list.
    const std::vector<engine::Ref<SpawnPoint>> points = area->Points;
    // The loop does not stop at a match: when several points lead to the next map, the last one
    // with a marker at its position sets the guide.
    for (const auto& point : points) {
        if (!point || point->Id != nextMapId) continue;
        // Without the exit hub as a game object with its exit list, the guide stays as it is.
        const auto directory = GlobalGameState::SceneObjects();
        if (!directory || !directory->Registry) continue;
        const auto hub = directory->Registry->TryGetObject(PrefabRegistry::ExitHubName).As<engine::GameObject>();
        if (!hub) continue;
        const auto markers = hub->GetComponent<IGameObjectList>();
        if (!markers) continue;
        MatchGateMarker(*markers, *point);
    }
}

void MapRouteGraph::MatchGateMarker(IGameObjectList& markers, const SpawnPoint& point) {
    const engine::Vector3 position = point.transform()->position();
    // Copied so that the marker reference stays valid if a guide observer changes the hub's exit
    // list.
    const std::vector<engine::Ref<engine::GameObject>> list = markers.ExitObjects();
    for (const auto& marker : list) {
        if (!marker || marker->transform()->position() != position) continue;
        // The target first: its observers still see the previous offset and value.
        GuideTarget.SetValue(marker);
        GuideValue.SetValue(point.GuideValue);
        GuideOffset.SetValue(point.GuideOffset);
        return;
    }
}

bool MapRouteGraph::SearchRoute(int32_t mapId, const std::string& key, bool variant) {
    // Recorded before the search, so the last target and the count also cover searches that fail.
    lastMapId_ = mapId;
    lastKey_ = key;
    lastVariant_ = variant;
    ++searchCount_;
    std::unordered_set<int32_t> seen{CurrentMapId};
    std::deque<int32_t> open{CurrentMapId};
    while (!open.empty()) {
        const int32_t map = open.front();
        open.pop_front();
        if (map == mapId) return true;
        for (int32_t next : Neighbours(map))
            if (seen.insert(next).second) open.push_back(next);
    }
    return false;
}

}  // namespace orvane
