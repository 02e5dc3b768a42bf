/*
 * Checks the queries that a SpawnPoints view answers about the points of the current area: nearest
 * exit, lookups by index and by id, walk targets and the scene name behind a point. The helpers
 * build points on their own objects and hand them to an AreaBounds component; a view is then built
 * without arguments and reads that area, so the area must exist first. Answers depend on the order
 * of the points, since an index is a position in the area's list. The scene name query also reads
 * the map table and the day phase, and writes the current map id to the global state.
 */
#include "field/map/AreaBounds.h"
#include "field/map/MapInfoHolder.h"
#include "field/map/SpawnPoint.h"
#include "field/map/SpawnPoints.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"
#include "masterdata/tables/MapData.h"
#include "src/masterdata/tables10/Fixture.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace spawn_points_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// Kind 0 is an exit, 1 the default exit and 2 an arrival point. The walk target is stored in
// GateOrder, and the box collider serves as the point's Area, which GetFlag reports on.
Ref<SpawnPoint> Point(int32_t kind, int32_t id, Vector3 position, Vector2 walkTarget, bool isDefault = false) {
    auto object = GameObject::Create("Point" + std::to_string(id));
    object->transform()->set_position(position);
    auto point = object->AddComponent<SpawnPoint>();
    point->Area = object->AddComponent<engine::BoxCollider>();
    point->Kind = kind, point->Id = id, point->GateOrder = walkTarget, point->IsDefault = isDefault;
    return point;
}

// The area need not be passed on by the caller: a view built afterwards finds it through the
// global state.
Ref<AreaBounds> Area(std::vector<Ref<SpawnPoint>> points) {
    auto area = GameObject::Create("Area")->AddComponent<AreaBounds>();
    area->Points = std::move(points);
    return area;
}

// Exits 0 (to map 5) and 4 (to map 7) at the same ground distance from the origin, arrival points 1
// and 3 from map 5, and the default exit 2 (to map 6) raised above (20, 0, 0).
struct PointScene : ::testing::Test {
    // The order matters, as the tests use these positions as indexes: 0 and 4 are exits, 1 and 3
    // arrival points, 2 the default exit.
    std::vector<Ref<SpawnPoint>> points{
        Point(0, 5, Vector3(0, 0, 5), Vector2(1, 2)),     Point(2, 5, Vector3(1, 0, 0), Vector2(3, 4)),
        Point(1, 6, Vector3(20, 3, 0), Vector2(5, 6), true), Point(2, 5, Vector3(2, 0, 0), Vector2(7, 8)),
        Point(0, 7, Vector3(0, 0, -5), Vector2(9, 10))};
    Ref<AreaBounds> area = Area(points);

    void SetUp() override { engine::Debug::ClearCaptured(); }
};

TEST_F(PointScene, TheViewAnswersEveryQueryOfThePoints) {
    const SpawnPoints view;
    // Distances are taken on the ground only. From (20, -4, 0) the default exit is 7 higher yet
    // counts as distance 0, and from (0, 0, -4) exit 4 is 1 away while exit 0 is 9 away. A limit
    // of zero or below means no limit; otherwise the distance must be strictly smaller. An index
    // out of range yields kind 2, id -1 or a false flag.
    const struct {
        const char* what;
        std::function<int32_t()> answer;
        int32_t expected;
    } cases[] = {
        {"nearest at any distance: a tie keeps the earlier exit", [&] { return view.FindNearest({}, 0.0f); }, 0},
        {"a point exactly at the limit is not taken", [&] { return view.FindNearest({}, 5.0f); }, -1},
        {"just inside the limit", [&] { return view.FindNearest({}, 5.01f); }, 0},
        {"only the height differs: distance 0", [&] { return view.FindNearest(Vector3(20, -4, 0), 1.0f); }, 2},
        {"arrival points are never nearest", [&] { return view.FindNearest(Vector3(1, 0, 0), 0.0f); }, 0},
        {"a negative limit is no limit", [&] { return view.FindNearest(Vector3(0, 0, -4), -1.0f); }, 4},
        {"count", [&] { return view.Count(); }, 5},
        {"kind", [&] { return view.GetKind(2); }, 1},
        {"kind of -1", [&] { return view.GetKind(-1); }, 2},
        {"kind past the end", [&] { return view.GetKind(5); }, 2},
        {"point id", [&] { return view.GetPointId(4); }, 7},
        {"point id of Count", [&] { return view.GetPointId(view.Count()); }, -1},
        {"index of the first point of an id", [&] { return view.IndexOfPointId(5); }, 0},
        {"index of an unknown id", [&] { return view.IndexOfPointId(8); }, -1},
        {"flag of a point whose area is on", [&] { return view.GetFlag(0) ? 1 : 0; }, 1},
        {"flag past the end", [&] { return view.GetFlag(9) ? 1 : 0; }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;

    EXPECT_EQ(view.GetAt(1), points[1]);
    EXPECT_FALSE(view.GetAt(-1));
    EXPECT_EQ(view.GetObject(2), points[2]->gameObject());
    EXPECT_FALSE(view.GetObject(5));
    EXPECT_EQ(view.GetPosition(3), Vector3(2, 0, 0));
    EXPECT_EQ(view.GetPosition(-3), Vector3());
    // Both lists keep the order of the points, and the default exit at index 2 counts among the
    // exits with its height of 3 kept.
    EXPECT_EQ(view.GetExitPositions(), (std::vector<Vector3>{{0, 0, 5}, {20, 3, 0}, {0, 0, -5}}));
    EXPECT_EQ(view.GetArrivalPositions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(view.GetDefaultWalkTarget(), Vector2(5, 6));

    Vector2 target(-1, -1);
    EXPECT_TRUE(view.TryGetWalkTarget(4, target));
    EXPECT_EQ(target, Vector2(9, 10));
    EXPECT_FALSE(view.TryGetWalkTarget(1, target)) << "an arrival point is no walk target";
    // A refused query clears the output: the (9, 10) left by the call before becomes zero, so
    // callers cannot keep an old target.
    EXPECT_EQ(target, Vector2());
    EXPECT_EQ(view.GetWalkTargetOrZero(7), Vector2());
    // The exit of id 5 comes first; the arrival point after it answers.
    EXPECT_TRUE(view.TryGetArrivalWalkTarget(5, target));
    EXPECT_EQ(target, Vector2(3, 4));
    EXPECT_EQ(view.GetArrivalWalkTargetOrZero(7), Vector2()) << "map 7 has an exit, no arrival point";
    // A walk target is a ground position, so its second number becomes z: (3, 4) turns into (3, 0,
    // 4).
    EXPECT_EQ(view.GetArrivalWalkTargets(5), (std::vector<Vector3>{{3, 0, 4}, {7, 0, 8}}));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "no arrival point from map 7"));
}

TEST_F(PointScene, TheViewSharesTheAreasListAndSeesDestroyedPointsAsNone) {
    const SpawnPoints view;
    // The point is added after the view was built; a count of 6 rather than 5 shows that the view
    // reads the list itself and holds no copy.
    area->Points.push_back(Point(2, 9, Vector3(), Vector2(1, 1)));
    EXPECT_EQ(view.Count(), 6);
    EXPECT_EQ(view.IndexOfPointId(9), 5);

    // The destroyed point keeps its place in the list, so the other indexes do not shift, but
    // every query treats it as none. The search starts exactly where it stood and still answers
    // exit 0, which is 10 away.
    engine::Object::DestroyImmediate(points[4]->gameObject().get());
    Vector2 target;
    EXPECT_FALSE(view.TryGetWalkTarget(4, target));
    EXPECT_EQ(view.GetMapSceneName(4), "");
    EXPECT_EQ(view.FindNearest(Vector3(0, 0, -5), 0.0f), 0);

    engine::Object::DestroyImmediate(area->gameObject().get());
    EXPECT_EQ(view.Count(), 0);
}

TEST_F(PointScene, TheSceneNameFollowsThePhaseAndRecordsTheMapBeingEntered) {
    masterdata::MapDataT forest;
    forest.Id = 5, forest.SceneName = "Forest", forest.SceneNameAlt = "ForestNight";
    auto host = t10::Host({t10::Table<MapData>(mdtest::DataFolder(), {forest})});
    ASSERT_TRUE(host);
    const SpawnPoints view;
    EXPECT_THROW(view.GetMapSceneName(0), engine::NullReferenceException) << "no battle tables yet";

    auto tables = GameObject::Create("Tables");
    tables->AddComponent<MapInfoHolder>();
    tables->AddComponent<BattleTableLookup>();
    // Starting from map 1 makes the change to 5 visible. Phase 0 selects SceneNameAlt and phase 1
    // selects SceneName.
    GlobalGameState::SetCurrentMapId(1);
    GameState::DayPhase = 0;
    EXPECT_EQ(view.GetMapSceneName(0), "ForestNight");
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 5);
    GameState::DayPhase = 1;
    EXPECT_EQ(view.GetMapSceneName(1), "Forest");
    EXPECT_EQ(view.GetMapSceneName(2), "") << "map 6 has no row";
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 6) << "asked for, even without a name";
    // An index without a point gives no id to enter, so the recorded map stays at 6.
    EXPECT_EQ(view.GetMapSceneName(-1), "");
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 6);
}

TEST(SpawnPointsTest, ArrivalPointsOnlyHaveNoNearestNoExitsAndNoDefault) {
    Area({Point(2, 3, Vector3(1, 0, 0), Vector2(1, 1)), Point(2, 4, Vector3(2, 0, 0), Vector2(2, 2))});
    const SpawnPoints view;
    EXPECT_EQ(view.FindNearest({}, 0.0f), -1);
    EXPECT_TRUE(view.GetExitPositions().empty());
    // Cleared here so that the log found below can only come from the default target query.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(view.GetDefaultWalkTarget(), Vector2());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, SpawnPoints::NoDefaultPointLog));

    // With no area in the global state a view cannot be built at all; the constructor throws
    // instead of giving an empty view.
    GlobalGameState::SetAreaBounds({});
    EXPECT_THROW(SpawnPoints(), engine::NullReferenceException);
}

}  // namespace spawn_points_test
}  // namespace orvane
