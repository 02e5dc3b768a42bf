#include "gameplay/Inventory.h"

#include "foundation/state/GameState.h"

namespace orvane {

void Inventory::Reload() {
    items_.Clear();
    for (std::int32_t id : GameState::InventoryItemIds) items_.Add(id);
}

}  // namespace orvane
