#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "inputsys/InputBinding.h"
#include "inputsys/InputControlScheme.h"

namespace inputsys {

class InputAction;
class InputDevice;

// A collection of actions (an asset, a map, a wrapper over an asset).
class IInputActionCollection2 {
 public:
  virtual ~IInputActionCollection2() = default;
  virtual std::optional<InputBinding> bindingMask() const = 0;
  virtual void set_bindingMask(std::optional<InputBinding> mask) = 0;
  virtual std::optional<std::vector<InputDevice*>> devices() const = 0;
  virtual void set_devices(std::optional<std::vector<InputDevice*>> devices) = 0;
  virtual std::vector<InputControlScheme> controlSchemes() const = 0;
  virtual bool Contains(const InputAction* action) const = 0;
  // The actions, in order.
  virtual std::vector<InputAction*> GetEnumerator() const = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual std::vector<InputBinding> bindings() const = 0;
  virtual InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const = 0;
  // The index (in the action's bindings) of the first binding matching the mask, and its action; -1 when none.
  virtual int FindBinding(const InputBinding& mask, InputAction** action) const = 0;
};

}  // namespace inputsys
