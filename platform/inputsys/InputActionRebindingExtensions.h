#pragma once
#include <string>
#include <string_view>

#include "inputsys/IInputActionCollection2.h"

namespace inputsys {

class InputAction;

// Binding overrides as text: {"bindings":[{"action":"Map/Action","id":"<binding id>","path":"<Keyboard>/k",
// "interactions":"...","processors":"..."}]}. An entry carries only the overridden fields and finds
// its binding by id; entries whose binding is gone are passed over.
std::string SaveBindingOverridesAsJson(const IInputActionCollection2& actions);
std::string SaveBindingOverridesAsJson(const InputAction& action);
// Throws std::invalid_argument for text that is not such JSON; then nothing has changed.
void LoadBindingOverridesFromJson(IInputActionCollection2& actions, std::string_view json, bool removeExisting = true);
void LoadBindingOverridesFromJson(InputAction& action, std::string_view json, bool removeExisting = true);
void RemoveAllBindingOverrides(IInputActionCollection2& actions);

}  // namespace inputsys
