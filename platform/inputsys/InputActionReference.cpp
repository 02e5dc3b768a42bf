#include "inputsys/InputActionReference.h"

#include "inputsys/InputAction.h"

namespace inputsys {

engine::Ref<InputActionReference> InputActionReference::Create(InputAction* action) {
  auto ref = engine::ScriptableObject::CreateInstance<InputActionReference>();
  ref->Set(action);
  if (action) ref->set_name(action->ToString());
  return ref;
}

}  // namespace inputsys
