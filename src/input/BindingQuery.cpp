/*
 * Finds the control-scheme group of a device, the binding an action has in a group and the short
 * name of a binding's path. A swap chains the first two: device to group, then one binding per
 * action, whose paths are exchanged.
 */
#include "input/BindingQuery.h"

#include "input/GameInputActions.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputControl.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

namespace orvane {

namespace {

template <class T>
bool Is(const inputsys::InputDevice* device) {
  // A null device fails the cast, so GetSchemeName ends with no scheme for it.
  return dynamic_cast<const T*>(device) != nullptr;
}

}  // namespace

std::optional<std::string> BindingQuery::GetSchemeName(const inputsys::InputDevice* device) {
  if (Is<inputsys::Keyboard>(device) || Is<inputsys::Mouse>(device)) return GameInputActions::KeyboardMouseSchemeName;
  // The two specific pads are tested before Gamepad; as they are gamepads too, the general test
  // would otherwise claim them.
  if (Is<inputsys::XInputController>(device)) return GameInputActions::XInputSchemeName;
  if (Is<inputsys::DualShockGamepad>(device)) return GameInputActions::DualShockSchemeName;
  if (Is<inputsys::Gamepad>(device)) return GameInputActions::GamepadSchemeName;
  if (Is<inputsys::Joystick>(device)) return JoystickGroup;
  return std::nullopt;
}

std::optional<inputsys::InputBinding> BindingQuery::GetBindingPaths(const inputsys::InputAction* action,
                                                                    std::string_view group) {
  if (!action || group.empty()) return std::nullopt;
  for (const inputsys::InputBinding& binding : action->bindings()) {
    if (binding.groups.empty()) continue;
    std::string_view rest = binding.groups;
    // Walks the list separated by semicolons. For "Keyboard;Gamepad" and the group "gamepad", the
    // first pass compares "Keyboard" and cuts nine characters, and the second matches "Gamepad".
    while (true) {
      const std::size_t end = rest.find(';');
      if (inputsys::NamesEqual(rest.substr(0, end), group)) return binding;
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  return std::nullopt;
}

std::string BindingQuery::GetBindingControlName(const inputsys::InputAction* action, std::string_view group) {
  if (!action) return {};
  for (const inputsys::InputBinding& binding : action->bindings()) {
    // The binding's whole group text is sought inside the argument, so "A;B" is not found in "A",
    // while a binding without groups matches at once.
    if (group.find(binding.groups) != std::string_view::npos) return GetControlName(binding.effectivePath());
  }
  return {};
}

std::string BindingQuery::GetControlName(std::string_view path) {
  if (path.empty()) return {};
  // "<Keyboard>/space" gives "space" and "<Gamepad>/dpad/up" gives "up"; a fourth part is dropped.
  const std::size_t first = path.find('/');
  if (first == std::string_view::npos) return std::string(path);
  const std::string_view rest = path.substr(first + 1);
  const std::size_t second = rest.find('/');
  if (second == std::string_view::npos) return std::string(rest);
  const std::string_view third = rest.substr(second + 1);
  return std::string(third.substr(0, third.find('/')));
}

bool BindingQuery::SwapBindingsForDevice(inputsys::InputAction* first, inputsys::InputAction* second,
                                         const inputsys::InputDevice* device) {
  const std::optional<std::string> group = GetSchemeName(device);
  if (!first || !second || first == second || !group || group->empty()) return false;
  const auto firstBinding = GetBindingPaths(first, *group);
  const auto secondBinding = GetBindingPaths(second, *group);
  if (!firstBinding || !secondBinding) return false;
  // Both paths are read before either override is applied, or the second action would get its own
  // path back.
  const std::string firstPath = firstBinding->effectivePath();
  const std::string secondPath = secondBinding->effectivePath();
  first->ApplyBindingOverride(secondPath, *group);
  second->ApplyBindingOverride(firstPath, *group);
  return true;
}

}  // namespace orvane
