/*
 * Keeps at most one map of the asset enabled through this component, following the component's own
 * enabling and disabling.
 */
#include "inputsys/PlayerInput.h"

#include <stdexcept>

#include "engine/core/TypeRegistry.h"

namespace inputsys {

ENGINE_REGISTER_TYPE(PlayerInput)

void PlayerInput::set_actions(engine::Ref<InputActionAsset> actions) {
  if (actions_.get() == actions.get()) return;
  DeactivateInput();
  // The map was found in the old asset, so it is disabled and forgotten before that asset is
  // released.
  current_ = nullptr;
  actions_ = std::move(actions);
  if (isActiveAndEnabled() && actions_ && !defaultActionMap_.empty()) SwitchCurrentActionMap(defaultActionMap_);
}

void PlayerInput::SwitchCurrentActionMap(std::string_view name) {
  if (!actions_) throw std::logic_error("PlayerInput has no actions to switch maps in");
  // The lookup comes first: if it throws, the current map is still enabled and unchanged.
  InputActionMap* next = actions_->FindActionMap(name, true);
  if (current_ && current_ != next) current_->Disable();
  current_ = next;
  current_->Enable();
}

void PlayerInput::ActivateInput() {
  if (!current_ && actions_ && !defaultActionMap_.empty()) current_ = actions_->FindActionMap(defaultActionMap_);
  if (current_) current_->Enable();
}

void PlayerInput::DeactivateInput() {
  if (current_ && actions_) current_->Disable();
}

void PlayerInput::OnEnable() { ActivateInput(); }
void PlayerInput::OnDisable() { DeactivateInput(); }

}  // namespace inputsys
