/*
 * Keeps the carried item ids in an observable collection, announcing what is added during play and
 * refilling it from the game state on request.
 */
#include "gameplay/Inventory.h"

#include "foundation/hooks/EventPlayback.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemData.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <string>

namespace orvane {

void Inventory::Add(std::int32_t id) {
    // A save may hold more ids than the capacity (Reload takes them all): full is at least nine.
    if (items_.Count() >= Capacity) return;
    // During event playback the row is not even looked up, so a missing one is reported only
    // outside it.
    if (!EventPlayback::IsPlaying()) {
        const ItemData row = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<ItemData>(id) : ItemData();
        if (row) GameState::TextNotices.OnNext(std::string(ItemData::Text(row->Name())));
        else engine::Debug::LogError("Inventory: no item row " + std::to_string(id) + ", added without a notice");
    }
    items_.Add(id);
}

std::int32_t Inventory::Count(std::int32_t id) const {
    return static_cast<std::int32_t>(std::count(items_.begin(), items_.end(), id));
}

void Inventory::Reload() {
    items_.Clear();
    // Each id raises its own add event, so an observer subscribed before a reload sees the
    // restored items as new additions.
    for (std::int32_t id : GameState::InventoryItemIds) items_.Add(id);
}

}  // namespace orvane
