#include "gameplay/InventoryAddWatcher.h"

#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"

#include <memory>
#include <stdexcept>

namespace orvane {

rx::Disposable InventoryAddWatcher::Subscribe(const engine::Component* owner) {
    std::shared_ptr<ItemService> items = GlobalGameState::Items();
    if (!items) throw std::logic_error("InventoryAddWatcher: the global hub holds no item service");
    // The service is held weakly: the hub owns it, and a subscription must not keep it alive.
    std::weak_ptr<ItemService> weak = items;
    rx::Disposable subscription = items->Inventory().Items().ObserveAdd().Subscribe(
        [weak](const rx::CollectionAddEvent<int32_t>& added) {
            if (auto service = weak.lock()) service->UseItem(added.Value);
        });
    subscription.AddTo(owner);
    return subscription;
}

}  // namespace orvane
