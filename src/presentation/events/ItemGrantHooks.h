#pragma once

#include <cstdint>

namespace orvane {

class Wallet;

// The run's item service and food-effect registry as the scripts' item commands reach them: the
// item service's folder sets the hooks when the library loads. Left unset, there is no item service
// (HasItems false, no wallet, no lists) and no food registry.
struct ItemGrantHooks {
    // GlobalGameState::Items is set.
    using HasItemsFn = bool();
    inline static constinit HasItemsFn* HasItems = nullptr;
    // The item service's wallet; null without an item service (its active-effect lists come
    // through GameStateLinks::ItemEffects).
    using WalletFn = Wallet*();
    inline static constinit WalletFn* ItemWallet = nullptr;
    // Adds or removes one copy of the id in the inventory; the number of copies held.
    using InventoryFn = void(std::int32_t itemId);
    inline static constinit InventoryFn* AddToInventory = nullptr;
    inline static constinit InventoryFn* RemoveFromInventory = nullptr;
    using HeldFn = std::int64_t(std::int32_t itemId);
    inline static constinit HeldFn* HeldCount = nullptr;
    // Eats the food through the scene's food-effect registry; false when there is none.
    using EatFn = bool(std::int32_t foodId);
    inline static constinit EatFn* Eat = nullptr;
};

}  // namespace orvane
