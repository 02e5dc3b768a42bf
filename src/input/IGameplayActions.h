#pragma once

#include <array>

#include "inputsys/InputAction.h"

namespace orvane {

// Receives every action of the gameplay map: method k gets the callback context of action k at
// each of its phases (started, performed and canceled).
class IGameplayActions {
public:
  using Context = inputsys::InputAction::CallbackContext;
  using Method = void (IGameplayActions::*)(const Context&);
  static constexpr int ActionCount = 12;

  virtual ~IGameplayActions() = default;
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

  // The methods in action order.
  static const std::array<Method, ActionCount>& Methods() {
    static const std::array<Method, ActionCount> methods = {
        &IGameplayActions::OnAction01, &IGameplayActions::OnAction02, &IGameplayActions::OnAction03, &IGameplayActions::OnAction04,
        &IGameplayActions::OnAction05, &IGameplayActions::OnAction06, &IGameplayActions::OnAction07, &IGameplayActions::OnAction08,
        &IGameplayActions::OnAction09, &IGameplayActions::OnAction10, &IGameplayActions::OnAction11, &IGameplayActions::OnAction12};
    return methods;
  }
};

}  // namespace orvane
