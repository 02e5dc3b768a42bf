#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "tsl/ordered_map.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

class AreaBounds;
class EventScriptLauncher;
class FieldSwitchPanel;
class IGameObjectList;
class SpawnPoint;

// The scene's route graph: which maps lead to which (built from the map relations, every link both
// ways), the shortest chain of maps to a destination, and the route guide: the exit object of this
// scene to head for, with the matched spawn point's guide offset and value. The guide values notify
// on every assignment.
class MapRouteGraph {
public:
    // A destination that is guided as another map.
    static constexpr int32_t RedirectedDestination = 17;
    static constexpr int32_t RedirectedDestinationTarget = 15;

    // Neighbour lists by map id, in insertion order.
    tsl::ordered_map<int32_t, std::vector<int32_t>> Adjacency;
    rx::ReactiveProperty<engine::Ref<engine::GameObject>> GuideTarget{{}, rx::ReactivePropertyMode::RaiseLatestValueOnSubscribe};
    rx::ReactiveProperty<engine::Vector3> GuideOffset{{}, rx::ReactivePropertyMode::RaiseLatestValueOnSubscribe};
    rx::ReactiveProperty<float> GuideValue{0.0f, rx::ReactivePropertyMode::RaiseLatestValueOnSubscribe};

    // The map the reachability search starts from; map code sets it when a map is entered.
    int32_t CurrentMapId = 0;

    // Builds the graph from the master data (nothing without it).
    MapRouteGraph();
    MapRouteGraph(const MapRouteGraph&) = delete;
    MapRouteGraph& operator=(const MapRouteGraph&) = delete;

    // Every relation row a-b adds a -> b, then b -> a, in table order.
    void BuildFromMasterData();
    // A one-way link; maps join the graph through their links.
    void AddEdge(int32_t from, int32_t to);
    const std::vector<int32_t>& Neighbours(int32_t mapId) const;

    // The shortest chain from start to goal, both included; among equally short chains the one
    // found first by expanding neighbours in link order. Empty when the goal cannot be reached.
    std::vector<int32_t> FindRoute(int32_t start, int32_t goal) const;
    // Points the guide at the exit of this scene that leads on towards the destination, from the
    // hub's current map; already there or unreachable clears the target alone.
    void ShowRouteTo(int32_t destinationMapId);
    // Matches the area's points that lead to the next map against the exit hub's markers. Without
    // an area, an exit hub, or markers at a point, the guide stays as it is.
    void MatchGates(const engine::Ref<AreaBounds>& area, int32_t nextMapId);
    // The first marker at the point's position becomes the guide target, then the point's guide value
    // and offset are assigned.
    void MatchGateMarker(IGameObjectList& markers, const SpawnPoint& point);

    // Whether the target map can be reached from CurrentMapId (the current map itself counts).
    // The target key and the variant flag are kept for the markers that show the route.
    bool SearchRoute(int32_t mapId, const std::string& key, bool variant);
    int32_t LastTargetMapId() const { return lastMapId_; }
    const std::string& LastTargetKey() const { return lastKey_; }
    bool LastVariant() const { return lastVariant_; }
    int32_t SearchCount() const { return searchCount_; }

private:
    int32_t lastMapId_ = 0;
    std::string lastKey_;
    bool lastVariant_ = false;
    int32_t searchCount_ = 0;
};

// What the scene's map graph host offers at GlobalGameState::MapGraph.
class IMapGraphProvider {
public:
    virtual ~IMapGraphProvider() = default;
    virtual MapRouteGraph& Graph() = 0;
    // The scene's switch panel, through which the day cycle is advanced; may be unset.
    virtual engine::Ref<FieldSwitchPanel> SwitchPanelOf() const = 0;
    // The scene's launcher of event scripts by name (the map change's pending event); may be unset.
    virtual engine::Ref<EventScriptLauncher> GetScriptLauncher() const = 0;
    // Begins the scene's flow with the day number and the day phase.
    virtual rx::Disposable Begin(int32_t first, int32_t second) = 0;
};

}  // namespace orvane
