#pragma once

#include "input/InputHub.h"
#include "input/UIActions.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

#include <functional>
#include <utility>

namespace orvane {

// A component's handler on an action's started callback, keyed by the component (RemoveStarted
// takes it off) and called only while the component lives. Nothing for a missing action.
template <class C>
void AddStarted(inputsys::InputAction* action, C* component,
                std::function<void(C&, const inputsys::InputAction::CallbackContext&)> handler) {
  if (!action || !component) return;
  engine::Ref<C> self(component);
  action->started.Add(
      [self, handler = std::move(handler)](const inputsys::InputAction::CallbackContext& context) {
        if (self) handler(*self.get(), context);
      },
      component);
}

// A UI-map action by its accessor (&UIActions::Action03), or none before the input hub has its actions.
inline inputsys::InputAction* UiAction(inputsys::InputAction* (UIActions::*accessor)() const) {
  IGameInputActions* actions = InputHub::Actions();
  return actions ? (actions->UI().*accessor)() : nullptr;
}

inline void RemoveStarted(inputsys::InputAction* action, const void* owner) {
  if (action) action->started.RemoveOwner(owner);
}

// The same for the performed and the canceled callbacks.
template <class C>
void AddPerformed(inputsys::InputAction* action, C* component,
                  std::function<void(C&, const inputsys::InputAction::CallbackContext&)> handler) {
  if (!action || !component) return;
  engine::Ref<C> self(component);
  action->performed.Add(
      [self, handler = std::move(handler)](const inputsys::InputAction::CallbackContext& context) {
        if (self) handler(*self.get(), context);
      },
      component);
}

template <class C>
void AddCanceled(inputsys::InputAction* action, C* component,
                 std::function<void(C&, const inputsys::InputAction::CallbackContext&)> handler) {
  if (!action || !component) return;
  engine::Ref<C> self(component);
  action->canceled.Add(
      [self, handler = std::move(handler)](const inputsys::InputAction::CallbackContext& context) {
        if (self) handler(*self.get(), context);
      },
      component);
}

inline void RemovePerformed(inputsys::InputAction* action, const void* owner) {
  if (action) action->performed.RemoveOwner(owner);
}

inline void RemoveCanceled(inputsys::InputAction* action, const void* owner) {
  if (action) action->canceled.RemoveOwner(owner);
}

}  // namespace orvane
