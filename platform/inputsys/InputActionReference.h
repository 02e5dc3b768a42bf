#pragma once
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace inputsys {

class InputAction;

// A data asset that refers to one action.
class InputActionReference : public engine::ScriptableObject {
 public:
  InputAction* action() const { return action_; }
  void Set(InputAction* action) { action_ = action; }
  static engine::Ref<InputActionReference> Create(InputAction* action);

 private:
  InputAction* action_ = nullptr;
};

}  // namespace inputsys
