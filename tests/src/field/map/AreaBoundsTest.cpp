/*
 * Checks when a spawn point is active, which arrival gate a map change picks and what is
 * remembered on entering a map. The helpers build a two-row map table, points on their own objects
 * and the bounds that list them. A point settles its conditions when it starts, so those tests
 * step a frame; the gate search and the map entry read the points directly and need none. Much of
 * the input is static state in GameState and GlobalGameState, which each test sets for itself
 * before it asks.
 */
#include "field/map/AreaBounds.h"
#include "field/map/MapInfoHolder.h"
#include "field/map/MapInfoModel.h"
#include "field/map/SpawnPoint.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/MapData.h"
#include "src/masterdata/tables10/Fixture.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace orvane {
namespace area_bounds_test {

masterdata::MapDataT Map(int32_t id, const std::string& scene, const std::string& alt) {
    masterdata::MapDataT m;
    m.Id = id, m.Name = "Map" + std::to_string(id), m.SceneName = scene, m.SceneNameAlt = alt;
    return m;
}

// Only maps 5 and 6 have rows; the tests use 7, 8 and 9 as ids without one. Callers keep the
// returned reference for as long as they look maps up.
engine::Ref<MasterDataHost> MapHost() {
    return t10::Host({t10::Table<MapData>(mdtest::DataFolder(), {Map(5, "Forest", "ForestNight"), Map(6, "Lake", "LakeNight")})});
}

// A point on its own object with a trigger area, not yet started.
engine::Ref<SpawnPoint> Point(int32_t kind, int32_t id, float gateX, engine::Vector3 position = {}) {
    auto object = engine::GameObject::Create("Point");
    object->transform()->set_position(position);
    auto point = object->AddComponent<SpawnPoint>();
    point->Area = object->AddComponent<engine::BoxCollider>();
    // Three different sides, so a swapped axis would show where the map entry compares the area
    // sizes.
    point->Area->set_size(engine::Vector3(2, 3, 4));
    point->Kind = kind, point->Id = id, point->GateOrder = engine::Vector2(gateX, 1.0f);
    return point;
}

// The points are assigned after the component is added, so what the bounds do on waking cannot
// depend on them. Order counts: it settles ties in FindGate and the order of the entry's lists.
engine::Ref<AreaBounds> Bounds(std::vector<engine::Ref<SpawnPoint>> points) {
    auto bounds = engine::GameObject::Create("Bounds")->AddComponent<AreaBounds>();
    bounds->Points = std::move(points);
    return bounds;
}

// An empty list sets no requirement of its kind, so a case can test flags, chart or milestone
// alone.
SpawnCondition Condition(std::vector<std::string> flags, std::vector<bool> chart, std::vector<bool> milestone) {
    SpawnCondition c;
    c.Flags = std::move(flags), c.ChartSlots = std::move(chart), c.MilestoneSlots = std::move(milestone);
    return c;
}

TEST(SpawnPointTest, ConditionsSwitchTheAreaWhenThePointStarts) {
    GameState::Flags.SetCount("Met", 1, true);
    // The chart cases build on this 2: with offset 0 slot 2 is read, with offset 1 slot 3, and
    // with offset 7 the index 9 falls outside the five slots.
    GameState::PhaseCount = 2;
    GameState::MilestoneLevel = 3;
    const std::vector<bool> chart2{false, false, true, false, false};
    const std::vector<bool> chart3{false, false, false, true, false};
    // Level 3 reads index 2, as the milestone slots count from level 1.
    const std::vector<bool> level3{false, false, true, false, false, false, false, false, false};
    // One passing condition is enough to activate the point, while within a condition each given
    // part has to hold. A bad index fails just its own condition, but an offset that does not
    // parse leaves the point inactive even when its condition asks for nothing.
    const struct {
        const char* what;
        std::vector<SpawnCondition> conditions;
        const char* offset;  // the chart offset setting, null for none
        bool useOffset;
        bool active;
    } cases[] = {
        {"flags missing, then a condition that passes", {Condition({"Unmet"}, {}, {}), Condition({"Met"}, {}, {})}, "0", false, true},
        {"no condition passes", {Condition({"Unmet"}, {}, {}), Condition({}, chart3, {})}, "0", false, false},
        {"chart slot of the chart location", {Condition({}, chart2, {})}, "0", false, true},
        {"the offset shifts the chart slot", {Condition({}, chart3, {})}, "1", true, true},
        {"the offset only counts when asked for", {Condition({}, chart3, {})}, "1", false, false},
        {"milestone slot of level - 1", {Condition({"Met"}, {}, level3)}, "0", false, true},
        {"a chart index outside the slots fails that condition", {Condition({}, chart2, {}), Condition({"Met"}, {}, {})}, "7", true, true},
        {"a milestone index outside the slots fails", {Condition({}, {}, {true, true})}, "0", false, false},
        {"an unparsable offset leaves the point inactive", {Condition({}, {}, {})}, "x", false, false},
        {"a missing offset setting does not parse", {Condition({}, {}, {})}, nullptr, false, false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a null offset means a missing setting and not the one left by
        // the case before.
        GameState::TextTableA.clear();
        if (c.offset) GameState::TextTableA[SpawnPoint::ChartOffsetSetting] = c.offset;
        auto point = Point(0, 1, 0);
        // The area starts in the opposite state, so the expected one can only come from the
        // point's start.
        point->Area->set_enabled(!c.active);
        point->Conditions = c.conditions;
        point->UseTableOffset = c.useOffset;
        engine::Player::Step(1);
        EXPECT_EQ(point->IsActive(), c.active) << c.what;
    }

    GameState::TextTableA[SpawnPoint::ChartOffsetSetting] = "x";
    auto unconditioned = Point(0, 1, 0);
    unconditioned->Area->set_enabled(false);
    engine::Player::Step(1);
    EXPECT_FALSE(unconditioned->IsActive()) << "a point without conditions keeps its authored state";
    // No frame is stepped here: IsActive follows the area's enabled flag directly.
    unconditioned->Area->set_enabled(true);
    EXPECT_TRUE(unconditioned->IsActive());
    unconditioned->Area = {};
    EXPECT_FALSE(unconditioned->IsActive()) << "no area";
    // No flags asked for counts as all set.
    EXPECT_TRUE(SpawnPoint::AllFlagsSet({}));
}

TEST(AreaBoundsTest, FindGatePicksTheArrivalPointOfTheMap) {
    auto host = MapHost();
    // The exit has the wrong kind and the other point the wrong map, yet both carry x = 9. Either
    // would win the search for the largest x if the filter let it through.
    auto first = Point(2, 5, 3.0f), exit = Point(0, 5, 9.0f), other = Point(2, 6, 9.0f);
    auto larger = Point(2, 5, 7.0f), smaller = Point(2, 5, -1.0f), tie = Point(2, 5, 7.0f);
    auto bounds = Bounds({exit, first, other, larger, smaller, tie});
    EXPECT_EQ(GlobalGameState::AreaBounds().get(), bounds.get()) << "registered on wake";

    // The check has three states. Unset takes the first arrival point of map 5 in list order (x =
    // 3), true the largest x (7) and false the smallest (-1).
    GlobalGameState::SetArrivalCheck(std::nullopt);
    EXPECT_EQ(bounds->FindGate(5).get(), first.get());
    GlobalGameState::SetArrivalCheck(true);
    EXPECT_EQ(bounds->FindGate(5).get(), larger.get()) << "the largest x, ties keep the earlier";
    GlobalGameState::SetArrivalCheck(false);
    EXPECT_EQ(bounds->FindGate(5).get(), smaller.get());

    engine::Debug::ClearCaptured();
    // The warnings are tied to this flag; the end of the test repeats a failed search without it.
    GlobalGameState::SetIsChangingMap(true);
    auto noRow = Point(2, 9, 0.0f);
    bounds->Points.push_back(noRow);
    EXPECT_FALSE(bounds->FindGate(9)) << "no map row, even with a point for it";
    // Exactly one: the search ends at the missing row and does not also report a missing gate.
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 1u);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no map 9"));

    // Map 5 has a row, so this search gets past the row check and fails for want of an arrival
    // point.
    auto empty = Bounds({exit});
    engine::Debug::ClearCaptured();
    EXPECT_FALSE(empty->FindGate(5));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, AreaBounds::NoGateLog));
    GlobalGameState::SetIsChangingMap(false);
    engine::Debug::ClearCaptured();
    EXPECT_FALSE(empty->FindGate(5));
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 0u) << "quiet outside a map change";
}

TEST(AreaBoundsTest, TheNegativeSideIncludesZero) {
    // Only x decides: 0 counts as negative, 0.01 does not, and y and z play no part.
    EXPECT_TRUE(AreaBounds::IsOnNegativeSide(Point(2, 5, 0, engine::Vector3(0, 4, 9))));
    EXPECT_TRUE(AreaBounds::IsOnNegativeSide(Point(2, 5, 0, engine::Vector3(-0.5f, 0, 0))));
    EXPECT_FALSE(AreaBounds::IsOnNegativeSide(Point(2, 5, 0, engine::Vector3(0.01f, 0, 0))));
    engine::Debug::ClearCaptured();
    // An exit is refused although its x is -3, and so is an empty reference. Each logs one
    // warning, hence the two below.
    EXPECT_FALSE(AreaBounds::IsOnNegativeSide(Point(1, 5, 0, engine::Vector3(-3, 0, 0))));
    EXPECT_FALSE(AreaBounds::IsOnNegativeSide({}));
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 2u);
}

TEST(MapInfoModelTest, EnteringAMapSnapshotsThePointsInOrder) {
    auto host = MapHost();
    EXPECT_EQ(MapInfoModel::GetSceneName(5, false), "Forest");
    EXPECT_EQ(MapInfoModel::GetSceneName(5, true), "ForestNight");
    // Asking for a scene name of an unknown map gives no value, whereas entering such a map
    // throws.
    EXPECT_EQ(MapInfoModel::GetSceneName(7, false), std::nullopt);
    EXPECT_EQ(MapInfoModel::GetSceneName(7, true), std::nullopt);

    // The returned reference is dropped; the map entry finds the bounds through their global
    // registration. Id 6 appears twice and id 7 has no row, and the lists keep them all the same.
    Bounds({Point(0, 6, 1.0f, engine::Vector3(1, 0, 0)), Point(1, 7, 2.0f, engine::Vector3(2, 0, 0)),
            Point(2, 6, 3.0f, engine::Vector3(3, 0, 0))});
    auto holder = engine::GameObject::Create("Lookup")->AddComponent<MapInfoHolder>();
    IMapLookup& lookup = *holder;
    EXPECT_EQ(lookup.CurrentMapId(), 0) << "no map entered yet";
    lookup.EnterMap(5);
    EXPECT_EQ(lookup.CurrentMapId(), 5);
    EXPECT_EQ(lookup.Model().Current.Name(), "Map5");
    // A reference to the model's own lists, so the later checks see what further entries do to
    // them without asking again.
    const MapPointLists& points = lookup.Points();
    EXPECT_EQ(points.Ids, (std::vector<int32_t>{6, 7, 6}));
    // The point kinds 0, 1 and 2 become these three values in turn.
    EXPECT_EQ(points.Kinds, (std::vector<MapPointKind>{MapPointKind::WalkOutExit, MapPointKind::ConfirmedExit,
                                                       MapPointKind::Arrival}));
    EXPECT_EQ(points.AreaSizes, std::vector<engine::Vector3>(3, engine::Vector3(2, 3, 4)));
    EXPECT_EQ(points.Positions, (std::vector<engine::Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(points.GateOrders, (std::vector<engine::Vector2>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_TRUE(points.Reserved.empty());

    lookup.EnterMap(6);
    // The same three points are taken again, giving 3 + 3 = 6. The lists are not cleared between
    // entries.
    EXPECT_EQ(points.Ids.size(), 6u) << "a second entry appends";
    EXPECT_EQ(lookup.Model().Current.SecondSceneName(), "LakeNight");

    // The row lookup has to fail before anything is written, as the next two checks find both the
    // map and the lists unchanged.
    EXPECT_THROW(lookup.EnterMap(8), std::out_of_range);
    EXPECT_EQ(lookup.CurrentMapId(), 6) << "an unknown id leaves the model as it was";
    EXPECT_EQ(points.Ids.size(), 6u);

    MapLabel label;
    label.SetFromRow(MapInfoModel::GetMapRow(6));
    EXPECT_EQ(label.Id, 6);
    EXPECT_EQ(label.Name, "Map6");
}

// Missing bounds do not stop the entry: the map becomes current, the lists stay empty and two
// errors are logged.
TEST(MapInfoModelTest, WithoutAreaBoundsThePointsStayEmpty) {
    auto host = MapHost();
    MapInfoModel model;
    engine::Debug::ClearCaptured();
    model.EnterMap(5);
    EXPECT_EQ(model.Current.MapId(), 5);
    EXPECT_TRUE(model.Points.Ids.empty());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, MapPointLists::NoBoundsLog));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, MapPointLists::NoPointsLog));
}

}  // namespace area_bounds_test
}  // namespace orvane
