#pragma once
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputActionAsset.h"

namespace inputsys {

// A player's input component: an action asset and the one map of it that is enabled.
class PlayerInput : public engine::MonoBehaviour {
 public:
  const engine::Ref<InputActionAsset>& actions() const { return actions_; }
  void set_actions(engine::Ref<InputActionAsset> actions);
  const std::string& defaultActionMap() const { return defaultActionMap_; }
  void set_defaultActionMap(std::string name) { defaultActionMap_ = std::move(name); }
  InputActionMap* currentActionMap() const { return current_; }
  // Disables the current map and enables the named one; throws std::out_of_range when the asset has none of that name.
  void SwitchCurrentActionMap(std::string_view mapNameOrId);
  bool inputIsActive() const { return current_ && current_->enabled(); }
  void ActivateInput();
  void DeactivateInput();

  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(engine::Fields<PlayerInput>& f) {
    f("actions", &PlayerInput::actions_)("defaultActionMap", &PlayerInput::defaultActionMap_);
  }

 private:
  engine::Ref<InputActionAsset> actions_;
  std::string defaultActionMap_;
  InputActionMap* current_ = nullptr;
};

}  // namespace inputsys
