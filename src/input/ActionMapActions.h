#pragma once

#include <cstddef>

#include "input/ActionMapSlot.h"
#include "inputsys/InputAction.h"

namespace inputsys {
class InputActionMap;
}

namespace orvane {

class GameInputActions;

// Base of the per-map values: one reference to the wrapper, through which the map, its actions
// and its callback registrations are reached. Taking a value allocates nothing. A default value
// holds no wrapper and has nothing to hand out (a null access).
template <class TCallbacks, std::size_t N>
class ActionMapActions {
public:
  static constexpr std::size_t ActionCount = N;

  explicit ActionMapActions(GameInputActions* wrapper = nullptr) : wrapper_(wrapper) {}

  inputsys::InputActionMap* Get() const;
  void Enable() const;
  void Disable() const;
  // Whether any of the map's actions is enabled.
  bool enabled() const;
  operator inputsys::InputActionMap*() const { return Get(); }

  // Subscribes every method of the instance to started, performed and canceled of its action,
  // once; null or an instance already registered does nothing.
  void AddCallbacks(TCallbacks* instance) const;
  // Ends the instance's registration; nothing when it is not registered.
  void RemoveCallbacks(TCallbacks* instance) const;
  // Ends every registration, then registers the instance (none with null).
  void SetCallbacks(TCallbacks* instance) const;

protected:
  // The action at a position of the map (0-based).
  inputsys::InputAction* At(std::size_t index) const;

private:
  ActionMapSlot<TCallbacks, N>& Slot() const;
  void UnregisterCallbacks(TCallbacks* instance) const;

  GameInputActions* wrapper_;
};

}  // namespace orvane
