/*
 * Reads the link rows as an undirected graph of map ids. Of and Neighbours scan the links for a
 * single map, while Route first builds an adjacency table so that its search need not rescan them
 * at each step.
 */
#include "masterdata/tables/MapRelationData.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace orvane {

std::vector<MapRelationData> MapRelationData::Of(std::span<const MapRelationData> links, int32_t mapId) {
    std::vector<MapRelationData> touching;
    for (const auto& link : links)
        if (link.Touches(mapId)) touching.push_back(link);
    return touching;
}

std::vector<int32_t> MapRelationData::Neighbours(std::span<const MapRelationData> links, int32_t mapId) {
    std::vector<int32_t> next;
    // Ids are not made unique: two links to the same map list it twice, and a looped link lists
    // mapId itself.
    for (const auto& link : links)
        if (link.Touches(mapId)) next.push_back(link.Other(mapId));
    return next;
}

std::vector<int32_t> MapRelationData::Route(std::span<const MapRelationData> links, int32_t from, int32_t to) {
    std::unordered_map<int32_t, std::vector<int32_t>> edges;
    for (const auto& link : links) {
        edges[link->MapIdA()].push_back(link->MapIdB());
        edges[link->MapIdB()].push_back(link->MapIdA());
    }
    // Doubles as the visited set; the start is its own predecessor, so no link can lead back into
    // it.
    std::unordered_map<int32_t, int32_t> previous{{from, from}};
    std::deque<int32_t> open{from};
    while (!open.empty()) {
        const int32_t at = open.front();
        open.pop_front();
        if (at == to) {
            std::vector<int32_t> route{to};
            // Walks back from the goal: with links 1-2 and 2-3, a route from 1 to 3 is collected
            // as 3, 2, 1 and then reversed.
            for (int32_t m = to; m != from; m = previous[m]) route.push_back(previous[m]);
            std::reverse(route.begin(), route.end());
            return route;
        }
        // The first map to reach an id stays its predecessor, so link order settles ties between
        // equally short routes.
        for (int32_t next : edges[at])
            if (previous.emplace(next, at).second) open.push_back(next);
    }
    return {};
}

}  // namespace orvane
