#pragma once

#include <array>

#include "inputsys/InputAction.h"

namespace orvane {

// Receives every action of the UI map: method k gets the callback context of action k at
// each of its phases (started, performed and canceled).
class IUIActions {
public:
  using Context = inputsys::InputAction::CallbackContext;
  using Method = void (IUIActions::*)(const Context&);
  static constexpr int ActionCount = 14;

  virtual ~IUIActions() = default;
  virtual void OnAction01(const Context& context) = 0;
  virtual void OnAction02(const Context& context) = 0;
  virtual void OnAction03(const Context& context) = 0;
  virtual void OnAction04(const Context& context) = 0;
  virtual void OnAction05(const Context& context) = 0;
  virtual void OnAction06(const Context& context) = 0;
  virtual void OnAction07(const Context& context) = 0;
  virtual void OnAction08(const Context& context) = 0;
  virtual void OnAction09(const Context& context) = 0;
  virtual void OnAction10(const Context& context) = 0;
  virtual void OnAction11(const Context& context) = 0;
  virtual void OnAction12(const Context& context) = 0;
  virtual void OnAction13(const Context& context) = 0;
  virtual void OnAction14(const Context& context) = 0;

  // The methods in action order.
  static const std::array<Method, ActionCount>& Methods() {
    static const std::array<Method, ActionCount> methods = {
        &IUIActions::OnAction01, &IUIActions::OnAction02, &IUIActions::OnAction03, &IUIActions::OnAction04,
        &IUIActions::OnAction05, &IUIActions::OnAction06, &IUIActions::OnAction07, &IUIActions::OnAction08,
        &IUIActions::OnAction09, &IUIActions::OnAction10, &IUIActions::OnAction11, &IUIActions::OnAction12,
        &IUIActions::OnAction13, &IUIActions::OnAction14};
    return methods;
  }
};

}  // namespace orvane
