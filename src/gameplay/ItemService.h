#pragma once

#include "foundation/state/OwnedItemList.h"
#include "gameplay/Inventory.h"
#include "presentation/records/Wallet.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "rx/ReactiveCollection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

class AsyncParticleController;

// The one process-wide holder of the player's item state, created by the global hub when it is
// first touched and kept at GlobalGameState::Items() for the whole run.
class ItemService {
public:
    // The scene after which the service stops following scene switches.
    static constexpr std::string_view FinalSceneName = "Ending";

    // Follows the scene director's switch-started event, creating the director when it is missing.
    ItemService();
    ~ItemService();
    ItemService(const ItemService&) = delete;
    ItemService& operator=(const ItemService&) = delete;

    orvane::Inventory& Inventory() { return inventory_; }
    const orvane::Inventory& Inventory() const { return inventory_; }

    // The second item list (owned items), saved with the game.
    OwnedItemList& OwnedItems() { return ownedItems_; }
    const OwnedItemList& OwnedItems() const { return ownedItems_; }
    // The second timed-effect list (the owned items above are the first); kept for the run.
    OwnedItemList& SecondEffects() { return secondEffects_; }
    const OwnedItemList& SecondEffects() const { return secondEffects_; }
    orvane::Wallet& Wallet() { return wallet_; }
    const orvane::Wallet& Wallet() const { return wallet_; }

    // Stops following scene switches (when a scene director exists).
    void Unsubscribe();
    bool IsSubscribed() const { return switchHandler_ != 0; }

    // The inventory's item ids, one entry per item held (the inventory's own collection).
    rx::ReactiveCollection<int32_t>& InventoryIds() { return inventory_.Items(); }
    // A picked-up amount of money goes into the wallet.
    void GrantMoneyPickup(int32_t amount, const engine::Vector3& position);
    // A picked-up item goes into the inventory.
    void GrantItemPickup(int32_t itemId);
    // Uses one item of the id: its use is counted in the play records. The item-effect handlers
    // that act on the use belong to the item effects and join here when they exist.
    void UseItem(int32_t itemId);

    // The pickups lying in the field, in the order they were added.
    void AddPickup(engine::Ref<AsyncParticleController> pickup);
    // Removes its first occurrence; true when there was one.
    bool RemovePickup(const engine::Ref<AsyncParticleController>& pickup);
    // The first live pickup, in list order, whose ready flag is set; none when there is none.
    engine::Ref<AsyncParticleController> FirstReadyPickup() const;

    // The effect the current item use plays, or none.
    const engine::Ref<AsyncParticleController>& ItemUseEffect() const { return itemUseEffect_; }
    void SetItemUseEffect(engine::Ref<AsyncParticleController> effect) { itemUseEffect_ = std::move(effect); }

private:
    void OnSwitchStarted(const std::string& from, const std::string& to);

    orvane::Wallet wallet_;
    orvane::Inventory inventory_;
    OwnedItemList ownedItems_;
    std::vector<engine::Ref<AsyncParticleController>> pickups_;
    OwnedItemList secondEffects_;
    engine::Ref<AsyncParticleController> itemUseEffect_;
    engine::Event<>::HandlerId switchHandler_ = 0;
};

}  // namespace orvane
