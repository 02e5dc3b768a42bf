#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane {

// The scene's route graph: which maps lead to which, added by map code, and the route search the
// navigation target asks for.
class MapRouteGraph {
public:
    // The map the search starts from; map code sets it when a map is entered.
    int32_t CurrentMapId = 0;

    // A one-way link; maps join the graph through their links.
    void AddEdge(int32_t from, int32_t to);
    const std::vector<int32_t>& Neighbours(int32_t mapId) const;

    // Whether the target map can be reached from the current map (the current map itself counts).
    // The target key and the variant flag are kept for the markers that show the route.
    bool SearchRoute(int32_t mapId, const std::string& key, bool variant);
    int32_t LastTargetMapId() const { return lastMapId_; }
    const std::string& LastTargetKey() const { return lastKey_; }
    bool LastVariant() const { return lastVariant_; }
    int32_t SearchCount() const { return searchCount_; }

private:
    std::unordered_map<int32_t, std::vector<int32_t>> edges_;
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
};

}  // namespace orvane
