/*
 * Creates and owns a map's actions, finds them, and switches them on and off together. AddAction
 * makes an action tied to this map, keeps it alive in owned_ and lists it in actions_, whose order
 * the searches and loops follow. Enable and Disable handle the actions first and then raise one
 * change for the whole map.
 */
#include "inputsys/InputActionMap.h"

#include <algorithm>
#include <stdexcept>

#include "inputsys/InputActionAsset.h"
#include "inputsys/InputControl.h"
#include "inputsys/InputSystem.h"
#include "inputsys/detail/Guid.h"

namespace inputsys {

InputActionMap::InputActionMap(std::string name) : name_(std::move(name)), id_(detail::NewGuid()) {}

InputActionMap::~InputActionMap() {
  // Owned actions go first, while the map they point at still exists.
  owned_.clear();
}

bool InputActionMap::enabled() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const InputAction* a) { return a->enabled(); });
}

InputAction* InputActionMap::AddAction(std::string name, InputActionType type, std::string binding,
                                       std::string interactions, std::string processors, std::string groups,
                                       std::string expectedControlType) {
  if (name.empty()) throw std::invalid_argument("an action in a map needs a name");
  if (FindAction(name)) throw std::invalid_argument("map '" + name_ + "' already has an action '" + name + "'");
  // Uses plain new because the constructor is private: this class is a friend of InputAction,
  // std::make_unique is not.
  auto a = std::unique_ptr<InputAction>(new InputAction(this, std::move(name), type, {}));
  a->interactions_ = std::move(interactions);
  a->processors_ = std::move(processors);
  a->expectedControlType_ = std::move(expectedControlType);
  InputAction* p = a.get();
  owned_.push_back(std::move(a));
  actions_.push_back(p);
  // The interactions and processors were given to the action, so the binding's own stay empty.
  // With an empty path the action starts without bindings.
  if (!binding.empty()) p->AddBinding(std::move(binding), {}, {}, std::move(groups));
  return p;
}

void InputActionMap::set_bindingMask(std::optional<InputBinding> mask) {
  bindingMask_ = std::move(mask);
  InputSystem::InvalidateBindings();
}

void InputActionMap::set_devices(std::optional<std::vector<InputDevice*>> devices) {
  devices_ = std::move(devices);
  InputSystem::InvalidateBindings();
}

std::vector<InputControlScheme> InputActionMap::controlSchemes() const {
  return asset_ ? asset_->controlSchemes() : std::vector<InputControlScheme>{};
}

bool InputActionMap::Contains(const InputAction* action) const {
  return std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

void InputActionMap::Enable() {
  // Asks whether all are enabled rather than calling enabled(), so a map with one of three actions
  // on still turns on the other two. For an empty map all_of is true, so no change is raised.
  if (std::all_of(actions_.begin(), actions_.end(), [](const InputAction* a) { return a->enabled(); })) return;
  for (InputAction* a : actions_) a->Enable();
  InputSystem::RaiseActionChange(this, InputActionChange::ActionMapEnabled);
}

void InputActionMap::Disable() {
  // One enabled action is enough to go on, so a partly enabled map is fully turned off.
  if (!enabled()) return;
  for (InputAction* a : actions_) a->Disable();
  InputSystem::RaiseActionChange(this, InputActionChange::ActionMapDisabled);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  for (InputAction* a : actions_)
    if (NamesEqual(a->name(), nameOrId) || a->id() == nameOrId) return a;
  if (throwIfNotFound)
    throw std::out_of_range("cannot find action '" + std::string(nameOrId) + "' in map '" + name_ + "'");
  return nullptr;
}

// Follows the order of the actions, not of bindings_: a match in the first action wins even if a
// later action's matching binding was authored earlier.
int InputActionMap::FindBinding(const InputBinding& mask, InputAction** action) const {
  for (InputAction* a : actions_) {
    const int i = a->GetBindingIndex(mask);
    if (i >= 0) {
      if (action) *action = a;
      return i;
    }
  }
  if (action) *action = nullptr;
  return -1;
}

// Gives "Asset:Map", or only the map's name outside an asset.
std::string InputActionMap::ToString() const {
  return (asset_ ? asset_->name() + ":" : std::string{}) + name_;
}

}  // namespace inputsys
