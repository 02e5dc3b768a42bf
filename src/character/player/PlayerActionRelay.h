#pragma once

#include "character/CharacterEvent.h"
#include "character/player/PlayerController.h"
#include "field/map/IGameObjectList.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Subject.h"

namespace orvane {

// Sits on the player object and passes the input binding's button actions on: the held buttons,
// the switch button and the interaction to the PlayerController, the interaction press to the
// scene's list object, and the item use of the interaction button.
class PlayerActionRelay : public engine::MonoBehaviour {
public:
    // The scene object whose IGameObjectList the interaction presses.
    static constexpr const char* ListObjectName = "ExitHub";
    // More carried items than the inventory list takes.
    static constexpr int InventoryLimit = 9;
    // The command of an item use.
    static constexpr int32_t ItemUseCommand = 2;

    engine::Ref<PlayerController> Controller;
    engine::Ref<IGameObjectList> ListObject;

    // Takes the controller on the same object and the list object found by name (none without it).
    void Awake() override;

    void SetHoldLatch() { Controller->SetHeldFlagA(true); }
    void ClearHoldLatch() { Controller->SetHeldFlagA(false); }
    void SetSecondLatch() { Controller->SetHeldFlagB(true); }
    void ClearSecondLatch() { Controller->SetHeldFlagB(false); }
    void BeginSwitch(rx::Subject<CharacterEvent>& commands) { Controller->OnSwitchPressed(commands); }
    void EndSwitch(rx::Subject<CharacterEvent>& commands) { Controller->OnSwitchReleased(commands); }
    void TryContextAction() { Controller->Interact(); }
    // Presses the list object; a null access without one.
    void PressListObject() { ListObject->SetExitArmed(true); }
    // With a ready pickup in the field: a full inventory list publishes the empty text notice,
    // otherwise the controlled character uses the item (command 2).
    void UseInventoryAction();
};

}  // namespace orvane
