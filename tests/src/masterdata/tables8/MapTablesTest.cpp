/*
 * Checks scene choice, day-phase steps, area lookup and route search over maps and the links
 * between them. Map and Link build native rows, t8::Rows turns them into row vectors, and the
 * rules take those vectors directly, so no host or data folder is needed. The links form a graph:
 * MapRelationData answers for neighbours and routes, while the area rules of MapData combine the
 * graph with the sub-area and area-entry flags. Table order settles ties, so moving a link can
 * change an expected result.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/MapObjectData.h"
#include "masterdata/tables/MapRelationData.h"

using namespace orvane;
using t8::Native;

namespace {

// With both flags left out the row is an ordinary map that is no area entry.
Native<MapData> Map(int32_t id, const char* day, const char* night, bool subArea = false, bool areaEntry = false) {
    Native<MapData> m;
    m.Id = id;
    m.SceneName = day;
    m.SceneNameAlt = night;
    m.IsSubArea = subArea;
    m.IsAreaEntry = areaEntry;
    return m;
}

Native<MapRelationData> Link(int32_t id, int32_t a, int32_t b) {
    Native<MapRelationData> l;
    l.Id = id;
    l.MapIdA = a;
    l.MapIdB = b;
    return l;
}

std::vector<int32_t> Ids(const std::vector<MapData>& maps) {
    std::vector<int32_t> ids;
    for (const auto& m : maps) ids.push_back(m->Id());
    return ids;
}

}  // namespace

TEST(MapTables, TheDayPhaseChoosesTheSceneAndASceneFindsTheFirstMapNamingIt) {
    const auto maps = t8::Rows<MapData>({Map(1, "Town_Day", "Town_Night"), Map(2, "Cave", "Cave"),
                                         Map(3, "Town_Night", "Other")});
    // Phase 1 reads SceneName and phase 0 reads SceneNameAlt.
    EXPECT_EQ(maps[0].SceneFor(1), "Town_Day");
    EXPECT_EQ(maps[0].SceneFor(0), "Town_Night");
    EXPECT_FALSE(maps[0].HasSingleLook());
    EXPECT_TRUE(maps[1].HasSingleLook());
    EXPECT_EQ(maps[1].SceneFor(0), maps[1].SceneFor(1));
    // Map 3 has this name as its day scene, but map 1 stands earlier and matches by its night
    // scene. Both names are compared row by row, not all day scenes first.
    EXPECT_EQ(MapData::ByScene(maps, "Town_Night")->Id(), 1);
    EXPECT_EQ(MapData::ByScene(maps, "Other")->Id(), 3);
    EXPECT_FALSE(MapData::ByScene(maps, "Nowhere").HasBuffer());
    EXPECT_FALSE(MapData::ByScene(maps, "").HasBuffer());
}

TEST(MapTables, TheDayPhaseAdvancesWhenEitherMapIsAnOrdinaryMapWithARow) {
    const auto maps = t8::Rows<MapData>({Map(1, "Town", "Town"), Map(2, "Well", "Well", true), Map(3, "Loft", "Loft", true)});
    const MapData none;
    EXPECT_FALSE(MapData::AdvancesDayPhase(maps[1], maps[2]));  // sub-area to sub-area
    EXPECT_TRUE(MapData::AdvancesDayPhase(maps[1], maps[0]));
    EXPECT_TRUE(MapData::AdvancesDayPhase(none, maps[0]));      // from a scene without a row
    // The missing row does not count as an ordinary map; if it did, this step into a sub-area
    // would advance the phase.
    EXPECT_FALSE(MapData::AdvancesDayPhase(none, maps[1]));
}

TEST(MapTables, TheAreaListAndAreaResolutionFollowFlagsAndLinks) {
    // 1 and 5 are areas; 4 is an area entry but a sub-area; 2, 3, 4 are sub-areas; 6 is ordinary, not an entry.
    const auto maps = t8::Rows<MapData>({Map(1, "A", "A", false, true), Map(2, "B", "B", true), Map(3, "C", "C", true),
                                         Map(4, "D", "D", true, true), Map(5, "E", "E", false, true),
                                         Map(6, "F", "F"), Map(7, "G", "G", true)});
    // The links join 5 - 2 - 1 and 2 - 3 - 4, with 6 - 7 standing apart. Link 2 comes before link
    // 3, and that makes 5, not 1, the area of map 2.
    const auto links = t8::Rows<MapRelationData>({Link(1, 2, 3), Link(2, 5, 2), Link(3, 1, 2), Link(4, 3, 4),
                                                  Link(5, 6, 7)});
    EXPECT_EQ(Ids(MapData::AreaList(maps)), (std::vector<int32_t>{1, 5}));

    EXPECT_EQ(MapData::AreaOf(maps, links, 1)->Id(), 1);
    EXPECT_EQ(MapData::AreaOf(maps, links, 2)->Id(), 5);  // the first link to an area entry, in table order
    // Map 4 is a neighbour with the entry flag but does not count, being a sub-area. The search
    // goes 3, 2, 5; map 1 is just as near, but its link to 2 comes later in the table.
    EXPECT_EQ(MapData::AreaOf(maps, links, 3)->Id(), 5);  // no direct link to an entry: nearest ordinary map
    EXPECT_EQ(MapData::AreaOf(maps, links, 7)->Id(), 6);  // linked to an ordinary map outside the area list
    EXPECT_FALSE(MapData::AreaOf(maps, links, 99).HasBuffer());

    // The walk passes through 2 to reach 3 and 4, and leaves out area 5 although it is linked to 2
    // as well.
    EXPECT_EQ(Ids(MapData::SubAreasOf(maps, links, 1)), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(Ids(MapData::SubAreasOf(maps, links, 6)), (std::vector<int32_t>{7}));
}

TEST(MapTables, LinksAreUndirectedAndRoutesAreShortest) {
    const auto links = t8::Rows<MapRelationData>({Link(1, 1, 2), Link(2, 3, 2), Link(3, 3, 4), Link(4, 1, 4),
                                                  Link(5, 8, 9)});
    EXPECT_EQ(MapRelationData::Of(links, 2).size(), 2u);
    // Neighbours come in link order, 3 from link 3 and then 1 from link 4, not sorted by id.
    EXPECT_EQ(MapRelationData::Neighbours(links, 4), (std::vector<int32_t>{3, 1}));
    // Going through 4 is equally short; the route through 2 is expected because its link from the
    // start comes first in the table. Link 2 is stored as 3 to 2 and is crossed backwards here.
    EXPECT_EQ(MapRelationData::Route(links, 1, 3), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(MapRelationData::Route(links, 3, 1), (std::vector<int32_t>{3, 2, 1}));
    // A route to the start itself holds that one map, which keeps it distinct from the empty
    // result for an unreachable map such as 9.
    EXPECT_EQ(MapRelationData::Route(links, 2, 2), (std::vector<int32_t>{2}));
    EXPECT_TRUE(MapRelationData::Route(links, 1, 9).empty());
}

TEST(MapTables, OnlyABreakableRowInitialisesTheBreakableComponent) {
    Native<MapObjectData> breakable;
    breakable.Id = 1;
    breakable.IsBreakable = true;
    Native<MapObjectData> plain;
    plain.Id = 2;
    const auto objects = t8::Rows<MapObjectData>({breakable, plain});
    EXPECT_TRUE(objects[0].InitialisesBreakable());
    EXPECT_FALSE(objects[1].InitialisesBreakable());
    EXPECT_FALSE(MapObjectData().InitialisesBreakable());
}
