/*
 * Exercises the item service against a small item table built for each test: the carried
 * inventory, the two lists of owned effect items, the wallet, the ready pickups and the registered
 * prefab table. The fixture collects text notices and clears the captured log, so a test can check
 * what was announced or logged as well as what was stored. Wallet and inventory reach the game
 * state either by a direct store or when the scene director announces a switch, and the switch to
 * the final scene ends that link.
 */
#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemPrefabTable.h"
#include "gameplay/ItemService.h"
#include "foundation/character/AsyncParticleController.h"
#include "support/ReadyPickup.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "src/masterdata/tables8/Fixtures.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

// The name is built from the id, so an expected notice can be written out directly: item 2
// announces "item_2".
t8::Native<ItemData> ItemRow(int32_t id, int32_t group) {
    t8::Native<ItemData> item;
    item.Id = id;
    item.EffectId = group;
    item.Name = "item_" + std::to_string(id);
    return item;
}

// Rows sharing a group add up: group 20 has amounts 2 and 3, which gives item 2 its total of 5.
t8::Native<ItemEffectData> EffectRow(int32_t id, int32_t group, int32_t amount) {
    t8::Native<ItemEffectData> effect;
    effect.Id = id;
    effect.GroupId = group;
    effect.Amount = amount;
    return effect;
}

// Items 1 and 2 grant 10 (one row) and 5 (two rows) from their groups, item 3 grants 20, item 4
// belongs to a group without rows.
class ItemServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the director is built from its prefab asset
        items_ = GlobalGameState::Items();
        const auto dir = mdtest::DataFolder();
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog(
            "tables", {t8::Table<ItemData>(dir, {ItemRow(1, 10), ItemRow(2, 20), ItemRow(3, 30), ItemRow(4, 40)}),
                       t8::Table<ItemEffectData>(dir, {EffectRow(1, 10, 10), EffectRow(2, 20, 2), EffectRow(3, 30, 20),
                                                       EffectRow(4, 20, 3)})})}));
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        notices_ = GameState::TextNotices.Subscribe([this](const std::string& text) { texts_.push_back(text); });
        // Drops messages logged during setup, so a later search of the log finds only what the
        // test itself caused.
        engine::Debug::ClearCaptured();
    }
    // The handler captures the fixture, so it has to go before the fixture does; otherwise a later
    // notice would write into a destroyed object.
    void TearDown() override { notices_.Dispose(); }

    engine::Ref<MasterDataHost> host_;
    std::shared_ptr<ItemService> items_;
    rx::Disposable notices_;
    std::vector<std::string> texts_;
};

TEST_F(ItemServiceTest, TheInventoryCarriesNineItemsAndAnnouncesThemOutsideScripts) {
    Inventory& inventory = items_->Inventory();
    for (int32_t id : {2, 1, 2, 2}) inventory.Add(id);
    EXPECT_EQ(inventory.Count(2), 3);
    EXPECT_EQ(texts_, (std::vector<std::string>{"item_2", "item_1", "item_2", "item_2"}));

    // Remove takes the first match: 2, 1, 2, 2 becomes 1, 2, 2. Removing index 0 below then leaves
    // 2, 2, which would not be so had the last copy gone.
    EXPECT_TRUE(inventory.Remove(2));
    EXPECT_EQ(inventory.Count(2), 2) << "one copy at a time";
    EXPECT_FALSE(inventory.Remove(3));
    inventory.RemoveAt(0);
    EXPECT_EQ(inventory.Items().Items(), (std::vector<int32_t>{2, 2}));
    // Two entries are left, so index 2 is one past the end.
    EXPECT_THROW(inventory.RemoveAt(2), std::out_of_range);

    // While a script plays an item goes in without a notice.
    EventScriptPlayer::Instance()->SetPlaying(true);
    inventory.Add(3);
    // Reset before the next add, so that its missing notice is due to the missing row and not to a
    // playing script.
    EventScriptPlayer::Instance()->SetPlaying(false);
    EXPECT_EQ(inventory.Count(3), 1);
    EXPECT_EQ(texts_.size(), 4u);

    // An id without an item row goes in without a notice, with an error.
    inventory.Add(77);
    EXPECT_EQ(inventory.Count(77), 1);
    EXPECT_EQ(texts_.size(), 4u);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no item row 77"));

    // The list holds 2, 2, 3 and 77 at this point; five more make exactly the nine it can carry.
    for (int i = 0; i < 5; ++i) inventory.Add(4);
    ASSERT_EQ(inventory.Items().Count(), Inventory::Capacity);
    texts_.clear();
    inventory.Add(1);
    EXPECT_EQ(inventory.Items().Count(), 9) << "a tenth item is refused";
    EXPECT_TRUE(texts_.empty()) << "and not announced";
}

TEST_F(ItemServiceTest, OwnedEffectItemsAddUpTheirGroupsOnceEach) {
    IActiveEffectList& first = items_->ActiveEffectsA();
    // The second 1 is dropped and the others keep the order in which they were first added. Ids
    // without a row or without effects are still kept as owned.
    for (int32_t id : {1, 2, 1, 99, 4}) first.Add(id);
    EXPECT_EQ(first.Ids(), (std::vector<int32_t>{1, 2, 99, 4}));
    EXPECT_EQ(first.CountOf(1), 1);
    EXPECT_FLOAT_EQ(first.GetBonusTotal(), 15.0f) << "10 + 2 + 3; item 99 has no row, item 4 no effect rows";
    // The second list is separate: its total is 20 from item 3 alone, without the 15 of the first.
    items_->ActiveEffectsB().Add(3);
    EXPECT_FLOAT_EQ(items_->ActiveEffectsB().GetBonusTotal(), 20.0f);

    GameSaveData save(0);
    first.SaveTo(save);
    items_->ActiveEffectsB().SaveTo(save);
    // Each list goes to its own field of the save, and id 99 is written too although it has no
    // item row.
    EXPECT_EQ(save.ItemListA, (std::vector<int32_t>{1, 2, 99, 4}));
    EXPECT_EQ(save.ItemListB, std::vector<int32_t>{3});
}

TEST_F(ItemServiceTest, WalletAndInventoryReachTheGameStateOnSwitchesUntilTheFinalScene) {
    auto director = SceneDirector::Instance();
    ASSERT_TRUE(items_->IsSubscribed());
    items_->Wallet().Add(120);
    items_->Inventory().Add(1);
    items_->StoreToGameState();  // as a save does, without a switch
    EXPECT_EQ(GameState::Money, 120);
    EXPECT_EQ(GameState::InventoryItemIds, std::vector<int32_t>{1});

    items_->Wallet().Add(5);
    items_->Inventory().Add(2);
    // Raised by hand in place of a real scene change; the service's handler copies the wallet, now
    // 120 + 5, and both items.
    director->SwitchStarted.Invoke("Title", "Field");
    EXPECT_EQ(GameState::Money, 125);
    EXPECT_EQ(GameState::InventoryItemIds, (std::vector<int32_t>{1, 2}));

    items_->Wallet().Add(5);
    // The wallet holds 130 by now, so a Money still at 125 shows that nothing was copied.
    director->SwitchStarted.Invoke("Field", std::string(ItemService::FinalSceneName));
    EXPECT_EQ(GameState::Money, 125) << "the switch to the final scene copies nothing";
    EXPECT_FALSE(items_->IsSubscribed());
    // An empty event means the handler was really removed from the director, beyond the service
    // reporting itself unsubscribed.
    EXPECT_TRUE(director->SwitchStarted.empty());
}

TEST_F(ItemServiceTest, SurvivesTheLossOfTheSceneDirector) {
    engine::Object::DestroyImmediate(SceneDirector::Instance()->gameObject());
    EXPECT_FALSE(SceneDirector::HasInstance());
    // Unsubscribing has to cope with a director that is already gone, and the service stays usable
    // afterwards.
    items_->Unsubscribe();
    EXPECT_FALSE(items_->IsSubscribed());
    EXPECT_EQ(items_->Wallet().Balance(), 0);
}

TEST_F(ItemServiceTest, RemovePickupTakesOutItsFirstOccurrenceOnly) {
    auto first = engine::GameObject::Create("First")->AddComponent<AsyncParticleController>();
    auto second = engine::GameObject::Create("Second")->AddComponent<AsyncParticleController>();
    testsupport::AddReadyPickup(first);
    testsupport::AddReadyPickup(second);
    // The same pickup is registered twice on purpose, giving the order first, second, first.
    testsupport::AddReadyPickup(first);
    EXPECT_EQ(items_->FirstReadyPickup(), first);
    EXPECT_TRUE(items_->RemovePickup(first));
    EXPECT_EQ(items_->FirstReadyPickup(), second) << "the first occurrence went";
    EXPECT_TRUE(items_->RemovePickup(second));
    EXPECT_EQ(items_->FirstReadyPickup(), first) << "its second occurrence stays";
    EXPECT_TRUE(items_->RemovePickup(first));
    EXPECT_FALSE(items_->FirstReadyPickup());
    EXPECT_FALSE(items_->RemovePickup(first)) << "nothing left to remove";
}

TEST_F(ItemServiceTest, TheLastStartedPrefabTableIsTheRegisteredOne) {
    EXPECT_FALSE(items_->ItemPrefabs());
    auto first = engine::GameObject::Create("First")->AddComponent<ItemPrefabTable>();
    auto second = engine::GameObject::Create("Second")->AddComponent<ItemPrefabTable>();
    auto prefab = engine::GameObject::CreateAsset("Pickup");
    // Prefabs are keyed by the id as text, while PrefabOf takes the number. Only the second table
    // has an entry, so finding it also shows which table is registered.
    second->Prefabs["3"] = engine::Ref<engine::GameObject>(prefab.get());
    // Tables register when they start, which happens in this step; the second starts last and
    // takes the place of the first.
    engine::Player::Step();
    EXPECT_EQ(items_->ItemPrefabs(), second);
    EXPECT_EQ(second->PrefabOf(3).get(), prefab.get());
    EXPECT_FALSE(second->PrefabOf(4));
    // The first table still exists, but it does not come back as the registered one when the
    // second is destroyed.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_FALSE(items_->ItemPrefabs()) << "a table whose scene is gone reads as none";
}

}  // namespace
}  // namespace orvane
