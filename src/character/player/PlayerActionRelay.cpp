/*
 * Turns player actions into calls on other objects: one arms the exit of the list hub, the other
 * sends the item command to the controlled character. Awake has to run before the item action,
 * because it looks up the Controller used there.
 */
#include "character/player/PlayerActionRelay.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

void PlayerActionRelay::Awake() { Controller = GetComponent<PlayerController>(); }

void PlayerActionRelay::PressListObject() {
    // Without a hub the press does nothing.
    if (const engine::Ref<IGameObjectList> hub = IGameObjectList::FindHub()) hub->SetExitArmed(true);
}

void PlayerActionRelay::UseInventoryAction() {
    const std::shared_ptr<ItemService> items = GlobalGameState::Items();
    if (!items) throw engine::NullReferenceException("No item service is registered.");
    // A full inventory blocks the command only while a pickup is ready; with none ready, neither
    // notice nor command is sent.
    if (items->FirstReadyPickup() && items->Inventory().Items().Count() == InventoryLimit) {
        GameState::TextNotices.OnNext(std::string());
        return;
    }
    if (!items->FirstReadyPickup()) return;
    Controller->ControlledCharacter->ReceiveCommand(ItemUseCommand);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerActionRelay, PlayerActionRelay)
