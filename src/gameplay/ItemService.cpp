#include "gameplay/ItemService.h"

#include "foundation/character/AsyncParticleController.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemPrefabTable.h"

#include <algorithm>
#include <utility>

#include "boot/scenes/SceneDirector.h"
#include "save/PlayRecords.h"

namespace orvane {

ItemService::ItemService() : wallet_(GameState::Money) {
    if (auto director = SceneDirector::Instance()) switchHandler_ = director->SwitchStarted.Add(
        [this](const std::string& from, const std::string& to) { OnSwitchStarted(from, to); });
    inventory_.Reload();
}

ItemService::~ItemService() { Unsubscribe(); }

void ItemService::Unsubscribe() {
    if (switchHandler_ == 0) return;
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchStarted.Remove(switchHandler_);
    switchHandler_ = 0;
}

void ItemService::OnSwitchStarted(const std::string& /*from*/, const std::string& to) {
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

void ItemService::GrantMoneyPickup(int32_t amount, const engine::Vector3& /*position*/) { wallet_.Add(amount); }

void ItemService::GrantItemPickup(int32_t itemId) { inventory_.Items().Add(itemId); }

void ItemService::AddPickup(engine::Ref<AsyncParticleController> pickup) { pickups_.push_back(std::move(pickup)); }

bool ItemService::RemovePickup(const engine::Ref<AsyncParticleController>& pickup) {
    const auto found = std::find_if(pickups_.begin(), pickups_.end(),
                                    [&](const auto& p) { return p.liveness() == pickup.liveness(); });
    if (found == pickups_.end()) return false;
    pickups_.erase(found);
    return true;
}

engine::Ref<AsyncParticleController> ItemService::FirstReadyPickup() const {
    for (const auto& pickup : pickups_)
        if (pickup && pickup->Flag()) return pickup;
    return {};
}

void ItemService::UseItem(int32_t itemId) { CurrentPlayRecords().IncrementItemCount(itemId); }

}  // namespace orvane
