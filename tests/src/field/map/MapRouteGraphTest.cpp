#include "field/map/AreaBounds.h"
#include "presentation/scene/IGameObjectList.h"
#include "field/map/MapRouteGraph.h"
#include "field/map/SpawnPoint.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/tables/MapRelationData.h"
#include "src/masterdata/tables10/Fixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace map_route_graph_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

masterdata::MapRelationDataT Link(int32_t id, int32_t a, int32_t b) {
    masterdata::MapRelationDataT l;
    l.Id = id, l.MapIdA = a, l.MapIdB = b;
    return l;
}

// The exit hub's marker list.
class MarkerHub : public engine::MonoBehaviour, public IGameObjectList {
public:
    std::vector<Ref<GameObject>> Markers;
    const std::vector<Ref<GameObject>>& ExitObjects() const override { return Markers; }
    std::shared_ptr<SpawnPoints> Points() const override { return nullptr; }
    void SetExitArmed(bool) override {}
    void SetExitObjectsActive(bool) override {}
    void ChangeMap(int32_t) override {}
};

Ref<GameObject> At(const std::string& name, Vector3 position) {
    auto object = GameObject::Create(name);
    object->transform()->set_position(position);
    return object;
}

// Maps 1 to 5 joined by the rows below, and a pair 15-16; the scene of map 1 has an exit to map 2
// and one to map 3 at the same place, and an exit to map 15; the exit hub's markers stand at the
// exits (two at the exit to map 2, a third elsewhere).
struct RouteScene : ::testing::Test {
    Ref<MasterDataHost> host;
    Ref<AreaBounds> area;
    Ref<SpawnPoint> toTwo, toThree, toFifteen;
    Ref<SceneObjectDirectory> directory;
    Ref<MarkerHub> hub;
    Ref<GameObject> elsewhere, first, second, atFifteen;

    void SetUp() override {
        host = t10::Host({t10::Table<MapRelationData>(
            mdtest::DataFolder(),
            {Link(1, 1, 2), Link(2, 1, 3), Link(3, 2, 4), Link(4, 3, 4), Link(5, 3, 5), Link(6, 1, 2), Link(7, 16, 15)})});
        ASSERT_TRUE(host);
        toTwo = Point(2, Vector3(10, 0, 0), Vector3(0, 2, 0), 0.5f);
        toThree = Point(3, Vector3(10, 0, 0), Vector3(0, 3, 0), 0.75f);
        toFifteen = Point(15, Vector3(-5, 0, 2), Vector3(0, 4, 0), 2.0f);
        area = GameObject::Create("Area")->AddComponent<AreaBounds>();
        area->Points = {toTwo, toThree, toFifteen};
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        auto hubObject = GameObject::Create("ExitHub");
        hub = hubObject->AddComponent<MarkerHub>();
        elsewhere = At("Elsewhere", Vector3(3, 0, 0));
        first = At("First", Vector3(10, 0, 0));
        second = At("Second", Vector3(10, 0, 0));
        atFifteen = At("AtFifteen", Vector3(-5, 0, 2));
        hub->Markers = {elsewhere, first, second, atFifteen};
        directory->Registry->RegisterObject(Ref<engine::Object>(hubObject), PrefabRegistry::ExitHubName);
        GlobalGameState::SetCurrentMapId(1);
    }

    static Ref<SpawnPoint> Point(int32_t id, Vector3 position, Vector3 offset, float value) {
        auto point = At("Point" + std::to_string(id), position)->AddComponent<SpawnPoint>();
        point->Id = id, point->GuideOffset = offset, point->GuideValue = value;
        return point;
    }
};

TEST_F(RouteScene, RoutesAreShortestFirstFoundAndWalkEveryLinkBothWays) {
    MapRouteGraph graph;
    const struct {
        int32_t start, goal;
        std::vector<int32_t> route;
    } cases[] = {
        {1, 4, {1, 2, 4}},  // not [1, 3, 4]: map 2's link comes first
        {4, 1, {4, 2, 1}},
        {5, 3, {5, 3}},     // the row says 3-5
        {5, 2, {5, 3, 1, 2}},
        {7, 7, {7}},        // a map the graph does not know is its own route
        {1, 15, {}},        // unreachable
        {1, 99, {}},
        {99, 1, {}},        // a start without neighbours
    };
    for (const auto& c : cases)
        EXPECT_EQ(graph.FindRoute(c.start, c.goal), c.route) << c.start << " -> " << c.goal;
    // A repeated row lists its neighbour again; the keys keep the order of the first links.
    EXPECT_EQ(graph.Neighbours(1), (std::vector<int32_t>{2, 3, 2}));
    std::vector<int32_t> keys;
    for (const auto& [id, next] : graph.Adjacency) keys.push_back(id);
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 2, 3, 4, 5, 16, 15}));
}

TEST_F(RouteScene, TheGuidePointsAtTheFirstMarkerOfTheExitToTheNextMapTargetFirst) {
    MapRouteGraph graph;
    std::vector<std::pair<Ref<GameObject>, float>> seen;
    auto subscription = graph.GuideTarget.Subscribe(
        [&](const Ref<GameObject>& target) { seen.emplace_back(target, graph.GuideValue.Value()); });
    graph.ShowRouteTo(4);  // via map 2: the exit to map 2 has two markers at its place
    EXPECT_EQ(graph.GuideTarget.Value(), first);
    EXPECT_EQ(graph.GuideOffset.Value(), Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(graph.GuideValue.Value(), 0.5f);
    ASSERT_EQ(seen.size(), 2u);  // the initial value, then the guide
    EXPECT_EQ(seen[1].first, first);
    EXPECT_FLOAT_EQ(seen[1].second, 0.0f) << "the value is assigned after the target";

    // Map 17 is guided as map 15, from map 16; the same target again still notifies.
    GlobalGameState::SetCurrentMapId(16);
    graph.ShowRouteTo(17);
    EXPECT_EQ(graph.GuideTarget.Value(), atFifteen);
    EXPECT_FLOAT_EQ(graph.GuideValue.Value(), 2.0f);
    graph.ShowRouteTo(17);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(RouteScene, NoRouteClearsTheTargetAloneAndMissingPartsLeaveTheGuide) {
    MapRouteGraph graph;
    graph.ShowRouteTo(2);
    ASSERT_EQ(graph.GuideTarget.Value(), first);
    for (int32_t destination : {99, 1}) {  // unreachable, and the current map
        graph.GuideTarget.SetValue(first);
        graph.ShowRouteTo(destination);
        EXPECT_FALSE(graph.GuideTarget.Value()) << destination;
        EXPECT_EQ(graph.GuideOffset.Value(), Vector3(0, 2, 0)) << destination;
        EXPECT_FLOAT_EQ(graph.GuideValue.Value(), 0.5f) << destination;
    }

    // Each of these leaves the guide as it was: no marker at the exit, an exit hub without its list,
    // one registered as a component rather than a game object, no exit hub, no area.
    const auto keep = [&](const char* what) {
        graph.GuideTarget.SetValue(elsewhere);
        graph.ShowRouteTo(3);
        EXPECT_EQ(graph.GuideTarget.Value(), elsewhere) << what;
        EXPECT_FLOAT_EQ(graph.GuideValue.Value(), 0.5f) << what;
    };
    hub->Markers = {elsewhere};
    keep("no marker at the exit");
    hub->Markers = {first};
    const auto listless = GameObject::Create("Listless");
    directory->Registry->ObjectsByName[PrefabRegistry::ExitHubName] = Ref<engine::Object>(listless);
    keep("no marker list");
    directory->Registry->ObjectsByName[PrefabRegistry::ExitHubName] = Ref<engine::Object>(hub.get());
    keep("a component");
    directory->Registry->ObjectsByName.erase(PrefabRegistry::ExitHubName);
    keep("no exit hub");
    directory->Registry->ObjectsByName[PrefabRegistry::ExitHubName] = Ref<engine::Object>(hub->gameObject().get());
    engine::Object::DestroyImmediate(area->gameObject().get());
    keep("no area");
    EXPECT_EQ(engine::Player::exceptionsCaught(), 0);
}

TEST(MapRouteGraphTest, WithoutMasterDataTheGraphIsEmpty) {
    MapRouteGraph graph;
    EXPECT_TRUE(graph.Adjacency.empty());
    EXPECT_EQ(graph.FindRoute(1, 1), std::vector<int32_t>{1});
    EXPECT_TRUE(graph.FindRoute(1, 2).empty());
}

}  // namespace map_route_graph_test
}  // namespace orvane
