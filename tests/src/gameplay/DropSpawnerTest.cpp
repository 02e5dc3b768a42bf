/*
 * Drives DropSpawner through explicit weight draws, single spawns and the table-driven drops of a
 * unit, then reads the outcome from two places: the pickups under the scene's drops root and the
 * errors in the captured log. The fixture gives each test a new scene and a master-data host with
 * a few rows, the scene first, then the host and an emptied log. Pickups stay under the root until
 * cleared, so a test that compares several draws clears it in between.
 */
#include "src/gameplay/DropScene.h"
#include "src/masterdata/tables8/Fixtures.h"

#include "foundation/character/CharacterComponent.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/DropItemTableData.h"
#include "masterdata/tables/DropMoneyTableData.h"
#include "masterdata/tables/DropTableGroupData.h"
#include "masterdata/tables/ItemData.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orvane {
namespace {

using dropscene::DropScene;
using engine::Debug;
using engine::LogType;
using engine::Vector3;

// After the weight of drawing nothing come item, weight and count for each entry. DropRow(1, 1, 0,
// 7, 1, 1) therefore always yields one item 7: nothing has weight 0, and so has the defaulted
// second entry.
masterdata::DropItemTableDataT DropRow(int32_t id, int32_t table, int32_t none, int32_t i1, int32_t w1, int32_t c1,
                                       int32_t i2 = 0, int32_t w2 = 0, int32_t c2 = 0) {
    masterdata::DropItemTableDataT t;
    t.Id = id, t.TableId = table, t.NoneWeight = none;
    t.Item1 = i1, t.Weight1 = w1, t.Count1 = c1, t.Item2 = i2, t.Weight2 = w2, t.Count2 = c2;
    return t;
}

// The one entry gets weight 1, so its draw is certain: MoneyRow(1, 1, 8, 2) gives item 8 twice.
masterdata::DropMoneyTableDataT MoneyRow(int32_t id, int32_t table, int32_t item, int32_t count) {
    masterdata::DropMoneyTableDataT t;
    t.Id = id, t.TableId = table, t.Item1 = item, t.Weight1 = 1, t.Count1 = count;
    return t;
}

// The money table comes before the item table here, although the item table drops first. Table id
// 9 has no rows in either table, which makes it the dangling reference of groups 2 and 3.
masterdata::DropTableGroupDataT GroupRow(int32_t id, int32_t group, int32_t money, int32_t items) {
    masterdata::DropTableGroupDataT t;
    t.Id = id, t.GroupId = group, t.MoneyTableId = money, t.ItemTableId = items;
    return t;
}

// Group 1: item 7 once, then money item 8 twice. Group 2: no money table. Group 3: no item table.
// Group 4: item 9 (no prefab) twice, then money item 8 twice. Prefabs for items 7 and 8.
class DropSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = mdtest::DataFolder();
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog(
            "tables",
            {t8::Table<DropTableGroupData>(dir, {GroupRow(1, 1, 1, 1), GroupRow(2, 2, 9, 1), GroupRow(3, 3, 1, 9),
                                                 GroupRow(4, 4, 1, 4)}),
             t8::Table<DropItemTableData>(dir, {DropRow(1, 1, 0, 7, 1, 1), DropRow(4, 4, 0, 9, 1, 2)}),
             t8::Table<DropMoneyTableData>(dir, {MoneyRow(1, 1, 8, 2)})})}));
        // Set again after the host is built from the fixtures' own folder, so the tests run with
        // the test content as data path.
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        Debug::ClearCaptured();
    }

    // A defeated unit of the drop group standing at the position.
    static engine::Ref<CharacterComponent> Unit(int32_t group, const Vector3& at) {
        auto object = engine::GameObject::Create("Unit");
        object->transform()->set_position(at);
        auto unit = object->AddComponent<CharacterComponent>();
        // The correction key acts as the drop group id: a unit made with 6 ends in the error "no
        // drop group 6".
        unit->Calculator->SetCorrectionKey(group);
        return unit;
    }

    engine::Ref<MasterDataHost> host_;
    // Constructed with the fixture, hence before SetUp. The prefabs keep the order of this list:
    // prefabs[0] is item 7, prefabs[1] item 8.
    DropScene scene_{{7, 8}};
};

TEST_F(DropSpawnerTest, PickupsLandOnTheGroundAtTheOriginOrHalfAUnitBehindTheOwner) {
    auto originObject = engine::GameObject::Create("Crate");
    originObject->transform()->set_position(Vector3(2.0f, 3.0f, 4.0f));
    DropSpawner atOrigin(originObject->transform());
    atOrigin.Owner = Unit(1, Vector3(9.0f, 9.0f, 9.0f));  // the origin wins
    // The arrays hold item, weight and count by entry, index 0 being the draw of nothing. Only
    // entry 1 has weight, so the result needs no seed.
    atOrigin.SpawnByLottery({0, 7, 0, 0}, {0, 1, 0, 0}, {0, 3, 0, 0});
    auto spawned = scene_.Spawned();
    ASSERT_EQ(spawned.size(), 3u) << "three separate pickups";
    for (const auto& p : spawned) {
        EXPECT_EQ(p.item, 7);
        EXPECT_EQ(p.position, Vector3(2.0f, 0.0f, 4.0f));
    }
    EXPECT_EQ(originObject->transform()->position(), Vector3(2.0f, 0.0f, 4.0f)) << "the origin itself is grounded";

    scene_.ClearSpawned();
    DropSpawner atOwner;
    atOwner.Owner = Unit(1, Vector3(5.0f, 2.0f, 1.0f));
    atOwner.SpawnByLottery({0, 8, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0});
    spawned = scene_.Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    // The owner stands at z 1, so half a unit behind is z 0.5. The check below shows that the
    // owner is grounded too but keeps its z.
    EXPECT_EQ(spawned[0].position, Vector3(5.0f, 0.0f, 0.5f));
    EXPECT_EQ(atOwner.Owner->transform()->position(), Vector3(5.0f, 0.0f, 1.0f));

    // Off the ground the ray meets nothing: the place stays.
    scene_.ClearSpawned();
    // The ground reaches from -50 to 50 on x, so 500 is well past its edge. Height 2 has to
    // survive, and z goes from 0 to -0.5.
    atOwner.Owner->transform()->set_position(Vector3(500.0f, 2.0f, 0.0f));
    atOwner.SpawnByLottery({0, 8, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0});
    ASSERT_EQ(scene_.Spawned().size(), 1u);
    EXPECT_EQ(scene_.Spawned()[0].position, Vector3(500.0f, 2.0f, -0.5f));
}

TEST_F(DropSpawnerTest, TheGroundRayPassesCollidersOffTheGroundLayer) {
    // A crate's top at y 1 between the ray's start and the ground.
    auto crate = engine::GameObject::Create("CrateTop");
    // Centre 0.75 and height 0.5 put the crate between y 0.5 and 1. It covers z 0 to 2, so it lies
    // under both the owner at z 1 and the pickup at z 0.5.
    crate->transform()->set_position(Vector3(5.0f, 0.75f, 1.0f));
    crate->AddComponent<engine::BoxCollider>()->set_size(Vector3(2.0f, 0.5f, 2.0f));
    ASSERT_NE(crate->layer(), GameLayers::Ground());
    // The new collider must be in the physics state before the ray is cast; a crate the ray could
    // not meet would let the test pass without proving anything.
    engine::Physics::SyncTransforms();
    DropSpawner atOwner;
    atOwner.Owner = Unit(1, Vector3(5.0f, 2.0f, 1.0f));
    atOwner.SpawnByLottery({0, 8, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0});
    ASSERT_EQ(scene_.Spawned().size(), 1u);
    EXPECT_EQ(scene_.Spawned()[0].position, Vector3(5.0f, 0.0f, 0.5f)) << "on the ground, not on the crate";
}

TEST_F(DropSpawnerTest, ASpawnedPickupCarriesAClearedMarkerAndHops) {
    // Item 7's prefab carries a set flag and item 8's has no marker, so the loop below covers both
    // clearing a copied marker and adding a new one.
    scene_.prefabs[0]->AddComponent<PickupMarker>()->Flag = true;
    DropSpawner spawner;
    spawner.Owner = Unit(1, Vector3::zero());
    spawner.SpawnNearObject(7, spawner.Owner);
    spawner.SpawnNearObject(8, spawner.Owner);
    const auto t = scene_.root->transform();
    ASSERT_EQ(t->childCount(), 3);  // the anchor and two pickups
    for (int i = 1; i < 3; ++i) {
        const auto marker = t->GetChild(i)->GetComponent<PickupMarker>();
        ASSERT_TRUE(marker) << "added when the prefab has none";
        EXPECT_FALSE(marker->Flag);
    }
    const auto pickup = t->GetChild(1)->GetComponent<AsyncParticleController>();
    EXPECT_FALSE(pickup->Landed);
    // Landed was still false right after the spawn; it may only turn true as the player runs.
    ASSERT_TRUE(engine::Player::RunUntil([&] { return pickup->Landed; }, 60)) << "the drop hop was started";
    EXPECT_FALSE(GlobalGameState::Items()->FirstReadyPickup()) << "drops do not register as ready pickups";
}

TEST_F(DropSpawnerTest, WeightsDecideTheEntryAndAZeroWeightIsNeverDrawn) {
    // A fixed seed makes the draws repeatable. The weights add up to 100, so 400 draws should give
    // about 200 times nothing, 120 times item 7 and 80 times item 8. The tolerances are close to
    // four standard deviations, which are about 10, 9 and 8.
    engine::Random::InitState(97);
    auto originObject = engine::GameObject::Create("Origin");
    DropSpawner spawner(originObject->transform());
    std::map<int32_t, int> drawn;
    constexpr int Draws = 400;
    for (int i = 0; i < Draws; ++i) {
        // Entry 3 names item 9, which has no prefab: a draw of it would log an error.
        spawner.SpawnByLottery({0, 7, 8, 9}, {50, 30, 20, 0}, {0, 1, 2, 1});
        for (int32_t item : scene_.SpawnedItems()) ++drawn[item];
        scene_.ClearSpawned();
    }
    // A draw of entry 3 would spawn nothing and be counted here, which is why the error count is
    // checked as well.
    const int nothing = Draws - drawn[7] - drawn[8] / 2;
    EXPECT_NEAR(nothing, 200, 40);
    EXPECT_NEAR(drawn[7], 120, 35);
    EXPECT_NEAR(drawn[8] / 2, 80, 30) << "entry 2 spawns two pickups a draw";
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u) << "entry 3 was never drawn";

    spawner.SpawnByLottery({0, 7, 8, 8}, {0, 0, 0, 0}, {0, 5, 5, 5});
    EXPECT_TRUE(scene_.Spawned().empty()) << "all weights 0";
    spawner.SpawnByLottery({0, 7, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0});
    EXPECT_TRUE(scene_.Spawned().empty()) << "count 0";
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
}

TEST_F(DropSpawnerTest, AUnitDropsFromItsItemTableThenItsMoneyTableOutsideQuests) {
    for (const bool quest : {false, true}) {
        SCOPED_TRACE(quest ? "quest" : "no quest");
        GameState::IsQuestActive = quest;
        DropSpawner spawner;
        spawner.Owner = Unit(1, Vector3::zero());
        spawner.SpawnDrops();
        // The order matters: item 7 from the item table, then item 8 twice from the money table,
        // which an active quest skips.
        EXPECT_EQ(scene_.SpawnedItems(), quest ? std::vector<int32_t>{7} : (std::vector<int32_t>{7, 8, 8}));
        scene_.ClearSpawned();
    }
    // The flag is static and would carry over into later tests. The checks above are non-fatal, so
    // a failed one still gets here.
    GameState::IsQuestActive = false;
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
}

TEST_F(DropSpawnerTest, AFailureEndsTheDropsWithAnErrorAndKeepsWhatSpawned) {
    struct Case {
        const char* what;
        int32_t group;
        std::vector<int32_t> spawned;
        size_t errors;
        const char* error;
    };
    // Group 2 keeps item 7 because its item table is drawn before the money lookup fails, while
    // group 3 fails first and never reaches its valid money table. A missing prefab does not end
    // the drops: group 4 logs one error for each of its two item 9 pickups and still drops the
    // money.
    const Case cases[] = {
        {"no group", 6, {}, 1, "DropSpawner: the drops failed: no drop group 6"},
        {"no money table", 2, {7}, 1, "DropSpawner: the drops failed: no drop money table 9"},
        {"no item table", 3, {}, 1, "DropSpawner: the drops failed: no drop item table 9"},
        {"an item without a prefab", 4, {8, 8}, 2, "DropSpawner: no pickup prefab for item 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::ClearCaptured();
        DropSpawner spawner;
        spawner.Owner = Unit(c.group, Vector3::zero());
        spawner.SpawnDrops();
        EXPECT_EQ(scene_.SpawnedItems(), c.spawned);
        EXPECT_EQ(Debug::CountOf(LogType::Error), c.errors);
        EXPECT_TRUE(Debug::Contains(LogType::Error, c.error));
        scene_.ClearSpawned();
    }

    // Without the drop parent, then without a prefab table: nothing spawns, one error each.
    engine::Object::DestroyImmediate(scene_.directory->gameObjectPtr());
    [[maybe_unused]] auto emptyDirectory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    // The first pass still has the prefab table, which is destroyed at its end. The drop parent is
    // missing in both passes, so the single error of the second shows that the table is looked up
    // before the parent.
    for (const char* error : {"no drop parent object", "no item prefab table"}) {
        Debug::ClearCaptured();
        DropSpawner spawner;
        spawner.Owner = Unit(1, Vector3::zero());
        spawner.SpawnDrops();
        EXPECT_TRUE(scene_.Spawned().empty());
        EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
        EXPECT_TRUE(Debug::Contains(LogType::Error, error)) << error;
        // On the second pass the reference tests false, which avoids destroying the table twice.
        if (scene_.table) engine::Object::DestroyImmediate(scene_.table->gameObjectPtr());
    }
}

}  // namespace
}  // namespace orvane
