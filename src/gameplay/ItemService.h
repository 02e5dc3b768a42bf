#pragma once

#include "foundation/state/OwnedItemList.h"
#include "gameplay/ItemEffect.h"
#include "gameplay/Inventory.h"
#include "presentation/records/Wallet.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "rx/ReactiveCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

class AsyncParticleController;
class ItemPrefabTable;

// The one process-wide holder of the player's item state, created by the global hub when it is
// first touched and kept at GlobalGameState::Items() for the whole run: the inventory, the wallet,
// the two lists of owned effect items, the registered pickups and the scene's pickup prefabs.
class ItemService {
public:
    // The scene after which the service stops following scene switches.
    static constexpr std::string_view FinalSceneName = "Ending";

    // Follows the scene director's switch-started event, creating the director when it is missing;
    // the wallet starts at GameState::Money and the inventory holds GameState::InventoryItemIds.
    ItemService();
    ~ItemService();
    ItemService(const ItemService&) = delete;
    ItemService& operator=(const ItemService&) = delete;

    orvane::Inventory& Inventory() { return inventory_; }
    const orvane::Inventory& Inventory() const { return inventory_; }

    // The first list of owned effect items (saved in ItemListA) and the second (ItemListB). Both
    // totals reduce the damage a player-side character takes.
    IActiveEffectList& ActiveEffectsA() { return activeEffectsA_; }
    const IActiveEffectList& ActiveEffectsA() const { return activeEffectsA_; }
    IActiveEffectList& ActiveEffectsB() { return activeEffectsB_; }
    const IActiveEffectList& ActiveEffectsB() const { return activeEffectsB_; }

    // The pickup prefabs of the current scene; none until a scene's table registers. A table
    // replaces any earlier one and stays after its scene unloads (then it reads as none).
    const engine::Ref<ItemPrefabTable>& ItemPrefabs() const { return itemPrefabs_; }
    void RegisterItemPrefabs(engine::Ref<ItemPrefabTable> table);

    orvane::Wallet& Wallet() { return wallet_; }
    const orvane::Wallet& Wallet() const { return wallet_; }

    // Copies the wallet balance into GameState::Money and the inventory into
    // GameState::InventoryItemIds. Runs on every scene switch until the final scene, and before saves.
    void StoreToGameState();

    // Stops following scene switches (when a scene director exists).
    void Unsubscribe();
    bool IsSubscribed() const { return switchHandler_ != 0; }

    // The inventory's item ids, one entry per item held (the inventory's own collection).
    rx::ReactiveCollection<int32_t>& InventoryIds() { return inventory_.Items(); }
    // The collected pickup's two paths: a pickup collected at a place is used there (UseItemAt),
    // another one is used (UseItem). An item without rows is logged as an error.
    void GrantMoneyPickup(int32_t itemId, const engine::Vector3& position);
    void GrantItemPickup(int32_t itemId);
    // Uses the item: each row of its effect group, in order, goes to the handler of its kind (a kind
    // without one is skipped), then the use is counted in the play records. The rows come through
    // the scene's effect tables (GlobalGameState::BattleTables()); an item without a row throws
    // std::out_of_range before anything is applied.
    void UseItem(int32_t itemId);
    // The same at a place (the rows' ApplyAt), without counting the use.
    void UseItemAt(int32_t itemId, const engine::Vector3& position);

    // Effect kind -> handler: kinds 1, 2, 3 and 15.
    const std::unordered_map<int32_t, std::shared_ptr<ItemEffect>>& EffectHandlers() const { return handlers_; }

    // The registered pickups, in the order they were added.
    void AddPickup(engine::Ref<AsyncParticleController> pickup);
    // Removes its first occurrence; true when there was one.
    bool RemovePickup(const engine::Ref<AsyncParticleController>& pickup);
    // The first live pickup, in list order, whose ready flag is set; none when there is none. The
    // item actions of the action states start it as their item-use effect.
    engine::Ref<AsyncParticleController> FirstReadyPickup() const;

private:
    void OnSwitchStarted(const std::string& from, const std::string& to);
    // The item's effect rows with their handlers, in row order.
    template <class Apply>
    void ForEachRow(int32_t itemId, Apply apply);

    orvane::Inventory inventory_;
    std::vector<engine::Ref<AsyncParticleController>> pickups_;
    orvane::Wallet wallet_;
    engine::Ref<ItemPrefabTable> itemPrefabs_;
    OwnedItemList activeEffectsA_{OwnedItemList::SaveField::First};
    OwnedItemList activeEffectsB_{OwnedItemList::SaveField::Second};
    std::unordered_map<int32_t, std::shared_ptr<ItemEffect>> handlers_;
    engine::Event<>::HandlerId switchHandler_ = 0;
};

}  // namespace orvane
