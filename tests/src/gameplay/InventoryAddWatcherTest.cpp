/*
 * Checks that a watcher tied to an owner object turns each id added to the inventory into one use
 * of that item. The tests add ids straight to the inventory's list and read the effect back
 * through the use counts in the play records. Forwarding has two ends, each with its own test: the
 * owner's destruction and disposing of the subscription. Both tests bind a new save first, so that
 * counts start from nothing.
 */
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/InventoryAddWatcher.h"
#include "gameplay/effects/ItemEffectTableCache.h"
#include "gameplay/ItemService.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "save/GameSaveData.h"
#include "save/PlayRecords.h"

#include "engine/Engine.h"
#include "src/masterdata/Catalogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane {
namespace {

// Gives 0 both when the record has no count list yet and when the list lacks the item, so a test
// can ask before the first use.
std::int32_t UsesOf(std::int32_t itemId) {
    const auto& counts = CurrentPlayRecords().Record()->ItemCounts;
    if (!counts) return 0;
    for (const auto& entry : *counts)
        if (entry.ItemId == itemId) return entry.Count;
    return 0;
}

TEST(InventoryAddWatcherTest, EachAddedItemIsUsedOnceUntilTheOwnerIsGone) {
    ASSERT_TRUE(mdtest::BundledHost());
    const auto items = MasterDataHost::Instance()->GetAll<ItemData>();
    ASSERT_TRUE(items && !items->empty());
    // The id comes from the bundled table because using an item needs an existing row; which item
    // it is doesn't matter.
    const std::int32_t id = static_cast<std::int32_t>(items->front().KeyValue());
    CurrentPlayRecords().Bind(std::make_shared<GameSaveData>(0));
    // Item use reads its rows through the scene's effect tables.
    auto lookup = engine::GameObject::Create("BattleTables");
    lookup->AddComponent<BattleTableLookup>()->EffectTables = lookup->AddComponent<ItemEffectTableCache>();

    auto owner = engine::GameObject::Create("Owner");
    auto anchor = owner->AddComponent<engine::MonoBehaviour>();
    InventoryAddWatcher::Subscribe(anchor.get());
    auto& inventory = GlobalGameState::Items()->Inventory().Items();
    inventory.Add(id);
    inventory.Add(id);
    // The same id added twice counts twice: uses follow additions, not distinct ids.
    EXPECT_EQ(UsesOf(id), 2);

    // Ids the inventory already held, and removals, are not uses.
    inventory.RemoveAt(0);
    EXPECT_EQ(UsesOf(id), 2);

    // The owner's destruction is seen on the next frame.
    engine::Object::Destroy(owner.get());
    engine::Player::Step();
    engine::Player::Step();
    inventory.Add(id);
    EXPECT_EQ(UsesOf(id), 2);
}

TEST(InventoryAddWatcherTest, DisposingEndsTheForwarding) {
    ASSERT_TRUE(mdtest::BundledHost());
    const auto id = static_cast<std::int32_t>(MasterDataHost::Instance()->GetAll<ItemData>()->front().KeyValue());
    CurrentPlayRecords().Bind(std::make_shared<GameSaveData>(0));
    auto owner = engine::GameObject::Create("Owner");
    auto subscription = InventoryAddWatcher::Subscribe(owner->AddComponent<engine::MonoBehaviour>().get());
    // The owner stays alive here, so only the disposal can have ended the forwarding.
    subscription.Dispose();
    GlobalGameState::Items()->Inventory().Items().Add(id);
    EXPECT_EQ(UsesOf(id), 0);
}

}  // namespace
}  // namespace orvane
