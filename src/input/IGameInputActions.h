#pragma once

#include "engine/core/Ref.h"
#include "input/DebugActions.h"
#include "input/GameplayActions.h"
#include "input/UIActions.h"

namespace inputsys {
class InputAction;
class InputActionAsset;
}  // namespace inputsys

namespace orvane {

// The input-action wrapper as the rest of the game reaches it (through InputHub::Actions()).
class IGameInputActions {
public:
  virtual ~IGameInputActions() = default;
  // The action asset: the event-system set-up feeds the UI input module from it; the key-binding
  // screens save the overrides from it.
  virtual engine::Ref<inputsys::InputActionAsset> Asset() const = 0;
  // The three standalone button actions, outside the asset: the hub's map switching and the loaded
  // overrides never touch them; whoever uses one enables it. 2: the key rebinding screens'
  // listening action; 3: the event-script player's any-button action.
  virtual inputsys::InputAction* ExtraAction1() = 0;
  virtual inputsys::InputAction* ExtraAction2() = 0;
  virtual inputsys::InputAction* ExtraAction3() = 0;
  virtual GameplayActions Gameplay() = 0;
  virtual UIActions UI() = 0;
  virtual DebugActions Debug() = 0;
};

}  // namespace orvane
