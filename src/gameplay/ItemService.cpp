/*
 * Holds the player's money and items as working copies of GameState, loaded on construction and
 * written back on scene switches. Both ways of using an item go through ForEachRow, which reads
 * the item's effect group from the scene's tables and dispatches each row by kind, so an item can
 * only be used while those tables exist. The two grant methods wrap these calls for collected
 * pickups and turn an out_of_range into a logged error.
 */
#include "gameplay/ItemService.h"

#include "foundation/character/AsyncParticleController.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/ItemPrefabTable.h"
#include "gameplay/effects/ItemEffects.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

#include <stdexcept>

#include <algorithm>
#include <utility>

#include "boot/scenes/SceneDirector.h"
#include "save/PlayRecords.h"

namespace orvane {

ItemService::ItemService() : wallet_(GameState::Money) {
    // The handler captures this, so it must be removed before the service dies; the id kept here
    // is what Unsubscribe needs for that, and the destructor calls it.
    if (auto director = SceneDirector::Instance()) switchHandler_ = director->SwitchStarted.Add(
        [this](const std::string& from, const std::string& to) { OnSwitchStarted(from, to); });
    handlers_.emplace(1, std::make_shared<RecoveryEffect>());
    handlers_.emplace(2, std::make_shared<PercentRecoveryEffect>());
    handlers_.emplace(3, std::make_shared<Value5Effect>());
    handlers_.emplace(15, std::make_shared<MoneyEffect>());
    // Runs inside the constructor, before outside code can observe the inventory, so restored
    // items are not taken for new ones and used.
    inventory_.Reload();
}

ItemService::~ItemService() { Unsubscribe(); }

void ItemService::Unsubscribe() {
    // An id of 0 means not subscribed, which makes a second call, such as the destructor's after
    // the final scene, do nothing.
    if (switchHandler_ == 0) return;
    // HasInstance is asked first because Instance() would create a missing director just to remove
    // a handler from it.
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchStarted.Remove(switchHandler_);
    switchHandler_ = 0;
}

void ItemService::OnSwitchStarted(const std::string& /*from*/, const std::string& to) {
    // The switch to the final scene returns before storing, so GameState keeps the values of the
    // last store made before it.
    if (to == FinalSceneName) {
        Unsubscribe();
        return;
    }
    StoreToGameState();
}

void ItemService::StoreToGameState() {
    GameState::Money = wallet_.Balance();
    const auto& ids = inventory_.Items();
    GameState::InventoryItemIds.assign(ids.begin(), ids.end());
}

void ItemService::RegisterItemPrefabs(engine::Ref<ItemPrefabTable> table) { itemPrefabs_ = std::move(table); }

void ItemService::GrantMoneyPickup(int32_t itemId, const engine::Vector3& position) {
    try {
        UseItemAt(itemId, position);
    } catch (const std::out_of_range& e) {
        // A drop of an item without rows: the pickup is collected all the same.
        engine::Debug::LogError(e.what());
    }
}

void ItemService::GrantItemPickup(int32_t itemId) {
    try {
        // A missing item row throws before the count in UseItem, so a failed pickup is not entered
        // in the play records.
        UseItem(itemId);
    } catch (const std::out_of_range& e) {
        engine::Debug::LogError(e.what());
    }
}

void ItemService::AddPickup(engine::Ref<AsyncParticleController> pickup) { pickups_.push_back(std::move(pickup)); }

bool ItemService::RemovePickup(const engine::Ref<AsyncParticleController>& pickup) {
    const auto found = std::find_if(pickups_.begin(), pickups_.end(),
                                    [&](const auto& p) { return p.liveness() == pickup.liveness(); });
    if (found == pickups_.end()) return false;
    pickups_.erase(found);
    return true;
}

engine::Ref<AsyncParticleController> ItemService::FirstReadyPickup() const {
    // References to destroyed pickups are passed over but stay in the list until RemovePickup
    // takes them out.
    for (const auto& pickup : pickups_)
        if (pickup && pickup->Flag()) return pickup;
    return {};
}

template <class Apply>
void ItemService::ForEachRow(int32_t itemId, Apply apply) {
    const engine::Ref<BattleTableLookup> tables = GlobalGameState::BattleTables();
    if (!tables || !tables->EffectTables)
        throw engine::NullReferenceException("ItemService: no effect tables in this scene");
    IEffectTableLookup& lookup = *tables->EffectTables;
    // Comes before any handler runs, so an id without a row throws with nothing applied.
    const ItemData item = lookup.GetItemRow(itemId);
    // A copy: a handler may reach code that asks the cache for more groups.
    const std::vector<ItemEffectData> rows = lookup.GetEffectRows(item->EffectId());
    for (const ItemEffectData& row : rows) {
        const auto handler = handlers_.find(static_cast<int32_t>(row.Kind()));
        // The pointer needs no null test: only the constructor fills the map, and each entry it
        // adds holds an object.
        if (handler != handlers_.end()) apply(*handler->second, row);
    }
}

void ItemService::UseItem(int32_t itemId) {
    ForEachRow(itemId, [itemId](ItemEffect& handler, const ItemEffectData& row) { handler.Apply(itemId, row); });
    // Counted after the rows, so a handler that throws leaves the use uncounted. An item with rows
    // of kinds 1, 4 and 15 runs the first and last, skips kind 4 and counts one use.
    CurrentPlayRecords().IncrementItemCount(itemId);
}

void ItemService::UseItemAt(int32_t itemId, const engine::Vector3& position) {
    // Capturing by reference works because ForEachRow calls the lambda before it returns and does
    // not keep it.
    ForEachRow(itemId, [&](ItemEffect& handler, const ItemEffectData& row) { handler.ApplyAt(itemId, row, position); });
}

}  // namespace orvane
