#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "input/IGameInputActions.h"
#include "input/InputLock.h"
#include "inputsys/InputSystem.h"

namespace inputsys {
class InputAction;
class InputDevice;
}  // namespace inputsys

namespace orvane {

class RumbleService;

// The one entry point between the input system and the game. It owns the input-action wrapper,
// switches the gameplay and UI maps from the lock word (screens that take input over add and remove
// lock flags here), tracks the device the player used last and shows or hides the cursor for it,
// publishes device changes, holds the rumble service, and turns all game input off while the
// platform overlay is open. Maps are switched on the main thread only: a request from another
// thread is carried out by the hub's per-frame handler on the next frame.
class InputHub {
public:
  static constexpr const char* OverridesUnreadableLog =
      "InputHub: the saved key bindings cannot be read; the default bindings are used";
  static constexpr const char* NoDeviceLog = "InputHub: no keyboard, gamepad or joystick found";

  // One-time set-up with the player's key-binding override text (empty: none). A second call throws
  // std::logic_error and changes nothing. Override text that cannot be read is logged as an error and
  // the default bindings stay.
  static void Initialize(std::string_view bindingOverrides);

  static void AddLock(InputLock flags);
  static void RemoveLock(InputLock flags);
  // True when any of the flags is set.
  static bool HasLock(InputLock flags);
  static InputLock Locks();
  static void ApplyMapStates();

  // The flag that decided the last map application.
  static InputLock Mode();
  static void SetMode(InputLock mode);

  // The last-used device; null when none is known. Setting it raises nothing.
  static inputsys::InputDevice* GetCurrentDevice();
  static void SetCurrentDevice(inputsys::InputDevice* device);
  // While set, action changes do not change the current device (the key rebinding screen sets it).
  static bool SuspendDeviceTracking();
  static void SetSuspendDeviceTracking(bool suspend);
  // Raised with the new current device; with the current device when it was removed.
  static engine::Event<inputsys::InputDevice*>& DeviceChanged();
  static engine::Event<inputsys::InputDevice*>& DeviceLost();

  // Null until Initialize.
  static IGameInputActions* Actions();
  static void SetActions(std::shared_ptr<IGameInputActions> actions);
  static RumbleService* Rumble();
  static void SetRumble(std::shared_ptr<RumbleService> rumble);

  static bool OverlayActive();
  static bool MapStatesPending();
  // The overlay listener: while the overlay is open both maps are off and the cursor shows.
  static void SetOverlayActive(bool active);
  static void UpdateCursorVisibility();
  static void DetectInitialDevice();

  // The input system's callbacks.
  static void OnActionChange(inputsys::InputAction* action, inputsys::InputActionChange change);
  static void OnDeviceChange(inputsys::InputDevice* device, inputsys::InputDeviceChange change);
  // The device an action change is credited to: a mouse counts (as the current keyboard) only with a
  // button held; keyboards, gamepads and joysticks count as themselves; other devices never.
  static inputsys::InputDevice* TryGetActionDevice(const inputsys::InputAction* action);

  // The quit hook: lets go of the overlay, the input system and the quit request; returns true.
  static bool Shutdown();

  // Shutdown, then back to the state of a fresh process: no actions, locks, mode, device, rumble
  // or handlers (tests running one after another in one process).
  static void ResetForTests();
};

}  // namespace orvane
