#pragma once

#include "rx/Disposable.h"

namespace engine {
class Component;
}

namespace orvane {

// Forwards every item id added to the inventory to the item service, which uses that item.
class InventoryAddWatcher {
public:
    // Needs the hub's item service (std::logic_error without one); the subscription ends with the
    // owner, or earlier when disposed.
    static rx::Disposable Subscribe(const engine::Component* owner);
};

}  // namespace orvane
