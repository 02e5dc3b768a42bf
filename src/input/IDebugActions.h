#pragma once

#include <array>

#include "inputsys/InputAction.h"

namespace orvane {

// Receives every action of the debug map: method k gets the callback context of action k at
// each of its phases (started, performed and canceled).
class IDebugActions {
public:
  using Context = inputsys::InputAction::CallbackContext;
  using Method = void (IDebugActions::*)(const Context&);
  static constexpr int ActionCount = 1;

  virtual ~IDebugActions() = default;
  virtual void OnAction01(const Context& context) = 0;

  // The methods in action order.
  static const std::array<Method, ActionCount>& Methods() {
    static const std::array<Method, ActionCount> methods = {&IDebugActions::OnAction01};
    return methods;
  }
};

}  // namespace orvane
