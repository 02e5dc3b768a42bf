#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "inputsys/InputSettings.h"

namespace inputsys {

class InputAction;
class InputActionAsset;
class InputActionMap;
class InputControl;
class InputDevice;
class RebindingOperation;

enum class InputDeviceChange : int32_t {
  Added = 0, Removed = 1, Disconnected = 2, Reconnected = 3, Enabled = 4, Disabled = 5,
  UsageChanged = 6, ConfigurationChanged = 7, SoftReset = 8, HardReset = 9,
};

enum class InputActionChange : int32_t {
  ActionEnabled = 0, ActionDisabled = 1, ActionMapEnabled = 2, ActionMapDisabled = 3,
  ActionStarted = 4, ActionPerformed = 5, ActionCanceled = 6, BoundControlsAboutToChange = 7,
  BoundControlsChanged = 8,
};

// What an action change is about: an action, or a whole map.
using InputActionChangeObject = std::variant<InputAction*, InputActionMap*, InputActionAsset*>;

// The input system: the devices, the settings, the global callbacks, and the per-frame update.
// On first use it hooks its update into the start of every frame (engine::Player::Phase::FrameStart)
// and adds one keyboard and one mouse, as on a desktop. Update: onBeforeUpdate (input scripts queue
// values), every device latches its queued state, enabled actions process it (their callbacks run
// here), running rebinding operations look at it, then onAfterUpdate.
class InputSystem {
 public:
  static InputSettings& settings();
  // The connected devices, in the order they were added.
  static const std::vector<InputDevice*>& devices();
  static const std::vector<InputDevice*>& disconnectedDevices();

  template <class T, class... A>
  static T* AddDevice(A&&... args) {
    auto d = std::make_unique<T>(std::forward<A>(args)...);
    T* p = d.get();
    AddDevice(std::move(d));
    return p;
  }
  // A device of a registered layout ("Gamepad", "XInputController", ...); throws std::invalid_argument otherwise.
  static InputDevice* AddDevice(std::string_view layout);
  static InputDevice* AddDevice(std::unique_ptr<InputDevice> device);
  // The device leaves the system; the object stays valid for whoever holds it.
  static void RemoveDevice(InputDevice* device);
  static void EnableDevice(InputDevice* device);
  static void DisableDevice(InputDevice* device);
  // Stand-in: the device is unplugged (Disconnected) and plugged back (Reconnected).
  static void DisconnectDevice(InputDevice* device);
  static void ReconnectDevice(InputDevice* device);
  // By device name, else the first of that layout; null when none.
  static InputDevice* GetDevice(std::string_view nameOrLayout);
  static InputDevice* GetDeviceById(int32_t deviceId);
  static std::vector<InputControl*> FindControls(std::string_view path);
  static InputControl* FindControl(std::string_view path);

  static bool IsLayoutRegistered(std::string_view layout);
  // A device of the layout that is never added: display names for readable paths.
  static const InputDevice* LayoutPrototype(std::string_view layout);

  static engine::Event<InputDevice*, InputDeviceChange>& onDeviceChange();
  static engine::Event<const InputActionChangeObject&, InputActionChange>& onActionChange();
  static engine::Event<>& onBeforeUpdate();
  static engine::Event<>& onAfterUpdate();

  // Latches the devices and processes the actions now (the frame-start hook calls it).
  static void Update();
  // Updates run so far.
  static int64_t updateCount();
  // Time of the current update (the engine's real time since start-up).
  static double currentTime();

  // Stand-in: the value a control takes at the next update.
  static void QueueValue(InputControl& control, float value);
  static void QueueValue(InputControl& control, engine::Vector2 value);

  // Back to the start: no devices, no enabled actions, no callbacks, default settings. For tests.
  static void Reset(bool addDefaultDevices = false);

  // Bumped whenever bound controls may change (devices, overrides, masks).
  static uint64_t bindingGeneration();
  static void InvalidateBindings();

 private:
  friend class InputAction;
  friend class InputActionMap;
  friend class RebindingOperation;
  static void ActionEnabled(InputAction* action, bool enabled);
  static void ActionDestroyed(InputAction* action);
  static void RaiseActionChange(const InputActionChangeObject& obj, InputActionChange change);
  static void OperationRunning(const std::shared_ptr<RebindingOperation>& op, bool running);
};

}  // namespace inputsys
