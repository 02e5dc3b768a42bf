#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "inputsys/InputBinding.h"

namespace inputsys {
class InputAction;
class InputDevice;
}  // namespace inputsys

namespace orvane {

// Which control an action is bound to for the player's device: the control-scheme group of a
// device, the binding of an action in a group, the short name of a binding path, and the exchange
// of two actions' bindings within a group. Failures are an empty result or false; nothing is logged.
class BindingQuery {
public:
  // The group a joystick belongs to: no scheme of the action asset uses it, so a joystick finds no binding.
  static constexpr const char* JoystickGroup = "Joystick";

  // The group text of the device's scheme; empty for a device no scheme serves, or none.
  static std::optional<std::string> GetSchemeName(const inputsys::InputDevice* device);
  // The first binding of the action one of whose groups is the group (ignoring case).
  static std::optional<inputsys::InputBinding> GetBindingPaths(const inputsys::InputAction* action,
                                                               std::string_view group);
  // The short control name of the first binding whose group text (empty when it has none) occurs in
  // the group text, compared exactly.
  static std::string GetBindingControlName(const inputsys::InputAction* action, std::string_view group);
  // The short control name of a binding path: its third part when it has three or more, its second
  // when it has two; a path without '/' is its own name.
  static std::string GetControlName(std::string_view path);
  // Exchanges the two actions' bindings of the device's group (as overrides restricted to the group).
  static bool SwapBindingsForDevice(inputsys::InputAction* first, inputsys::InputAction* second,
                                    const inputsys::InputDevice* device);
};

}  // namespace orvane
