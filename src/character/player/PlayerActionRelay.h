#pragma once

#include "character/CharacterEvent.h"
#include "character/player/PlayerController.h"
#include "presentation/scene/IGameObjectList.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Subject.h"

namespace orvane {

// Sits on the player object and passes the input binding's button actions on: the held buttons,
// the switch button and the interaction to the PlayerController, the interaction press to the
// scene's list object, and the item use of the interaction button.
class PlayerActionRelay : public engine::MonoBehaviour {
public:
    // The scene's exit hub, whose confirmed exit the interaction arms.
    static constexpr const char* ListObjectName = IGameObjectList::HubObjectName;
    // More carried items than the inventory list takes.
    static constexpr int InventoryLimit = 9;
    // The command of an item use.
    static constexpr int32_t ItemUseCommand = 2;

    engine::Ref<PlayerController> Controller;

    // Takes the controller on the same object.
    void Awake() override;

    void SetHoldLatch() { Controller->SetHeldFlagA(true); }
    void ClearHoldLatch() { Controller->SetHeldFlagA(false); }
    void SetSecondLatch() { Controller->SetHeldFlagB(true); }
    void ClearSecondLatch() { Controller->SetHeldFlagB(false); }
    void BeginSwitch(rx::Subject<CharacterEvent>& commands) { Controller->OnSwitchPressed(commands); }
    void EndSwitch(rx::Subject<CharacterEvent>& commands) { Controller->OnSwitchReleased(commands); }
    void TryContextAction() { Controller->Interact(); }
    // Arms the exit of the scene's exit hub, looked up now (the hub comes after the player); nothing
    // without one.
    void PressListObject();
    // With a ready pickup in the field: a full inventory list publishes the empty text notice,
    // otherwise the controlled character uses the item (command 2).
    void UseInventoryAction();
};

}  // namespace orvane
