/*
 * Checks how battle code reaches master rows and the services around it. Two tests wake a lookup
 * component, once on a bare object and once on an instance of the bundled field prefab, and check
 * which neighbours it took hold of. The last test needs no component: it hosts small tables and
 * calls the static lookups, first without any master data. Rows are built from pairs of id and
 * key, and answers are turned back into ids, so results compare as plain lists in table order.
 */
#include "field/map/MapInfoHolder.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/character/AsyncParticleController.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/ItemPrefabTable.h"
#include "gameplay/effects/ItemEffectTableCache.h"
#include "src/masterdata/tables10/Fixture.h"
#include "support/TestPaths.h"

#include "engine/Engine.h"
#include "addressables/Addressables.h"
#include "engine/content/AssetFiles.h"

#include <gtest/gtest.h>

namespace orvane {
namespace battle_table_lookup_test {

// Builds one row for each pair of id and key: {{1, 4}, {2, 5}} gives row 1 under key 4 and row 2
// under key 5.
template <class Row>
std::vector<t10::Native<Row>> Grouped(std::initializer_list<std::pair<int32_t, int32_t>> idAndGroup) {
    std::vector<t10::Native<Row>> rows;
    for (const auto& [id, group] : idAndGroup) {
        rows.emplace_back();
        rows.back().Id = id;
        // The choice has to be made at compile time: the branch not taken is dropped for that row
        // type, so a type needs only the key field it really has.
        if constexpr (std::is_same_v<Row, WeaponPassiveSkillTableData>) rows.back().TableId = group;
        else rows.back().GroupId = group;
    }
    return rows;
}

template <class Row>
std::vector<int32_t> Ids(const std::vector<Row>& rows) {
    std::vector<int32_t> ids;
    // The cast cuts ids to 32 bits, which suits the small ids used here; a body id such as
    // 10000012900 would not survive it.
    for (const Row& row : rows) ids.push_back(static_cast<int32_t>(row->Id()));
    return ids;
}

TEST(BattleTableLookupTest, WakingRegistersAndTakesTheMapLookupOfItsObject) {
    auto object = engine::GameObject::Create("Tables");
    auto holder = object->AddComponent<MapInfoHolder>();
    // The map holder is already on the object at this point. No frame is stepped before the
    // checks, so registering and finding the holder must both happen while the component is being
    // added.
    auto lookup = object->AddComponent<BattleTableLookup>();
    EXPECT_EQ(GlobalGameState::BattleTables().get(), lookup.get());
    // The holder is cast to the interface before comparing, because the interface part of an
    // object may lie at another address than the component itself.
    EXPECT_EQ(lookup->MapLookup.get(), static_cast<IMapLookup*>(holder.get()));
}

TEST(BattleTableLookupTest, TheBundledFieldServicesLookUpItemEffectsThroughTheirOwnCacheAndHoldThePickups) {
    // The pickups load by address, through the bundled catalog.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    const auto loaded = engine::AssetFiles::Prefab(std::filesystem::path(ORVANE_TEST_CONTENT) / "field" / "FieldServices.json");
    ASSERT_TRUE(loaded.asset) << loaded.error;
    // A prefab can load and still report problems, so an asset alone does not pass.
    EXPECT_TRUE(loaded.problems.empty());
    const auto prefab = std::dynamic_pointer_cast<engine::GameObject>(loaded.asset);
    ASSERT_TRUE(prefab);
    // The checks run on an instance and not on the prefab: the lookup must point at the cache of
    // its own copy, and the prefab's cache would be a different object.
    const auto services = engine::Object::Instantiate(engine::Ref<engine::GameObject>(prefab.get()));
    const auto lookup = services->GetComponent<BattleTableLookup>();
    ASSERT_TRUE(lookup);
    ASSERT_TRUE(lookup->EffectTables);
    EXPECT_EQ(lookup->EffectTables.get(), static_cast<IEffectTableLookup*>(services->GetComponent<ItemEffectTableCache>().get()));

    // The field's item prefab table: a pickup of each bundled item, the coin pouch a money pickup.
    const auto pickups = services->GetComponent<ItemPrefabTable>();
    ASSERT_TRUE(pickups);
    for (const int32_t id : {1001, 1002, 1101, 1201}) {
        SCOPED_TRACE(id);
        const auto pickup = pickups->PrefabOf(id);
        ASSERT_TRUE(pickup);
        const auto controller = pickup->GetComponent<AsyncParticleController>();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->ContentId, id);
        EXPECT_EQ(controller->IsMoney, id == 1101);
    }
    // An id without a pickup answers an empty reference.
    EXPECT_FALSE(pickups->PrefabOf(9999));
}

TEST(BattleTableLookupTest, StaticLookupsAnswerRowsOfTheirKeyInTableOrder) {
    // These two calls must come before the tables are hosted; without data the lookups answer an
    // empty list and an empty row.
    EXPECT_TRUE(BattleTableLookup::FindEnemyGroups(1).empty()) << "no master data";
    EXPECT_FALSE(BattleTableLookup::GetBodyData(1));

    masterdata::BodyDataT body;
    // This id is larger than 32 bits can hold, so the body lookup has to carry its key in 64 bits.
    body.Id = 10000012900, body.Name = "Hound";
    auto dir = mdtest::DataFolder();
    // Enemy rows 1 and 3 share group 4 with a row of group 5 between them, so a lookup that
    // stopped at the first row of another group would lose row 3.
    auto host = t10::Host({t10::Table<EnemyGroup>(dir, Grouped<EnemyGroup>({{1, 4}, {2, 5}, {3, 4}})),
                           t10::Table<WaveBattleInfo>(dir, Grouped<WaveBattleInfo>({{7, 2}, {8, 2}})),
                           t10::Table<WeaponPassiveSkillTableData>(
                               dir, Grouped<WeaponPassiveSkillTableData>({{1, 9}, {2, 3}, {3, 9}})),
                           t10::Table<BodyData>(dir, {body})});
    EXPECT_EQ(Ids(BattleTableLookup::FindEnemyGroups(4)), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(BattleTableLookup::FindEnemyGroups(6).empty());
    EXPECT_EQ(Ids(BattleTableLookup::FindWaveBattleInfo(2)), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(Ids(BattleTableLookup::FindWeaponPassiveSkills(9)), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(BattleTableLookup::GetBodyData(10000012900)->Name()->str(), "Hound");
    const BodyData missing = BattleTableLookup::GetBodyData(5);
    EXPECT_FALSE(missing);
}

}  // namespace battle_table_lookup_test
}  // namespace orvane
