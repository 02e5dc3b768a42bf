/*
 * Answers questions about maps by scanning the map rows and walking the links between them. AreaOf
 * and SubAreasOf both search breadth-first with a queue of open ids and a set of seen ids, which
 * keeps looped links from running forever. They differ in what they walk through: AreaOf stops at
 * the first map that is no sub-area, SubAreasOf never passes one beyond its start.
 */
#include "masterdata/tables/MapData.h"

#include <deque>
#include <unordered_set>

namespace orvane {

namespace {

MapData ById(std::span<const MapData> maps, int32_t id) {
    // The index keeps the later of duplicate keys.
    MapData found;
    // No early exit, since a later match has to replace an earlier one.
    for (const auto& map : maps)
        if (map->Id() == id) found = map;
    return found;
}

}  // namespace

std::string_view MapData::SceneFor(int32_t dayPhase) const {
    return Text(dayPhase == 1 ? Get()->SceneName() : Get()->SceneNameAlt());
}

bool MapData::HasSingleLook() const { return Text(Get()->SceneName()) == Text(Get()->SceneNameAlt()); }

bool MapData::ShowsScene(std::string_view sceneName) const {
    // The presence tests come first, so an absent name matches nothing, not even an empty
    // sceneName.
    return (Get()->SceneName() && Text(Get()->SceneName()) == sceneName) ||
           (Get()->SceneNameAlt() && Text(Get()->SceneNameAlt()) == sceneName);
}

MapData MapData::ByScene(std::span<const MapData> maps, std::string_view sceneName) {
    for (const auto& map : maps)
        if (map.ShowsScene(sceneName)) return map;
    return {};
}

std::vector<MapData> MapData::AreaList(std::span<const MapData> maps) {
    std::vector<MapData> areas;
    for (const auto& map : maps)
        if (map.IsAreaListEntry()) areas.push_back(map);
    return areas;
}

bool MapData::AdvancesDayPhase(const MapData& left, const MapData& entered) {
    // One counting end is enough: going from a sub-area to a main map advances the phase, going
    // between two sub-areas does not.
    return left.CountsForDayPhase() || entered.CountsForDayPhase();
}

MapData MapData::AreaOf(std::span<const MapData> maps, std::span<const MapRelationData> links, int32_t mapId) {
    const MapData map = ById(maps, mapId);
    if (!map) return {};
    if (!map->IsSubArea()) return map;
    const auto areas = AreaList(maps);
    // The outer loop runs over links, so link order decides: with links to 7 and then 3, area 7
    // wins even if 3 is listed first.
    for (const auto& link : MapRelationData::Of(links, mapId))
        for (const auto& area : areas)
            if (link.Touches(area->Id())) return area;
    // Outward through the links, nearest first.
    std::unordered_set<int32_t> seen{mapId};
    std::deque<int32_t> open{mapId};
    while (!open.empty()) {
        const int32_t at = open.front();
        open.pop_front();
        for (int32_t next : MapRelationData::Neighbours(links, at)) {
            if (!seen.insert(next).second) continue;
            const MapData row = ById(maps, next);
            // IsAreaEntry is not required here, unlike in the direct-link pass above.
            if (row && !row->IsSubArea()) return row;
            // Sub-areas and ids without a row are both searched through.
            open.push_back(next);
        }
    }
    return {};
}

std::vector<MapData> MapData::SubAreasOf(std::span<const MapData> maps, std::span<const MapRelationData> links,
                                         int32_t mapId) {
    std::vector<MapData> found;
    // The start counts as seen, so it is never listed, and its own IsSubArea is not tested.
    std::unordered_set<int32_t> seen{mapId};
    std::deque<int32_t> open{mapId};
    while (!open.empty()) {
        const int32_t at = open.front();
        open.pop_front();
        for (int32_t next : MapRelationData::Neighbours(links, at)) {
            if (!seen.insert(next).second) continue;
            const MapData row = ById(maps, next);
            // Other maps are a border, neither listed nor crossed: with links 1-2, 2-3, 3-4 and
            // only 2 and 4 sub-areas, a search from 1 finds just 2.
            if (!row || !row->IsSubArea()) continue;
            found.push_back(row);
            open.push_back(next);
        }
    }
    return found;
}

}  // namespace orvane
