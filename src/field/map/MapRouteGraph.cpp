#include "field/map/MapRouteGraph.h"

#include <deque>
#include <unordered_set>

namespace orvane {

void MapRouteGraph::AddEdge(int32_t from, int32_t to) { edges_[from].push_back(to); }

const std::vector<int32_t>& MapRouteGraph::Neighbours(int32_t mapId) const {
    static const std::vector<int32_t> none;
    auto it = edges_.find(mapId);
    return it == edges_.end() ? none : it->second;
}

bool MapRouteGraph::SearchRoute(int32_t mapId, const std::string& key, bool variant) {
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
