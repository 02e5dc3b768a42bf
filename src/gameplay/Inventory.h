#pragma once

#include <cstdint>

#include "rx/ReactiveCollection.h"

namespace orvane {

// The items the player carries: ItemData ids, repeats allowed, in order of addition. Observers
// see every addition, removal and reset of the collection.
class Inventory {
public:
    rx::ReactiveCollection<std::int32_t>& Items() { return items_; }
    const rx::ReactiveCollection<std::int32_t>& Items() const { return items_; }

    void Clear() { items_.Clear(); }
    // Empties the collection, then adds every id of GameState::InventoryItemIds in order.
    void Reload();

private:
    rx::ReactiveCollection<std::int32_t> items_;
};

}  // namespace orvane
