/*
 * Declares a container that keeps a group of actions together with one shared binding list, for
 * use alone or inside an asset. The actions and the asset reach its private fields directly as
 * friends, so a change to those fields has to be checked against their code too. actions() refers
 * to the live list, while bindings() and GetEnumerator() return copies.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inputsys/IInputActionCollection2.h"
#include "inputsys/InputAction.h"

namespace inputsys {

// Only declared, because InputActionAsset.h includes this header.
class InputActionAsset;

// A named set of actions and their bindings (in authored order). Enabled when any action is.
class InputActionMap : public IInputActionCollection2 {
 public:
  explicit InputActionMap(std::string name = {});
  ~InputActionMap() override;
  // Not copyable, as the map is the sole owner of its actions and they point back to it.
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  // Null unless the map was made by InputActionAsset::AddActionMap.
  InputActionAsset* asset() const { return asset_; }
  const std::vector<InputAction*>& actions() const { return actions_; }
  bool enabled() const;

  // Adds an action to the map; throws std::invalid_argument for an empty or taken name.
  InputAction* AddAction(std::string name, InputActionType type = InputActionType::Value, std::string binding = {},
                         std::string interactions = {}, std::string processors = {}, std::string groups = {},
                         std::string expectedControlType = {});

  std::optional<InputBinding> bindingMask() const override { return bindingMask_; }
  void set_bindingMask(std::optional<InputBinding> mask) override;
  std::optional<std::vector<InputDevice*>> devices() const override { return devices_; }
  void set_devices(std::optional<std::vector<InputDevice*>> devices) override;
  std::vector<InputControlScheme> controlSchemes() const override;
  bool Contains(const InputAction* action) const override;
  std::vector<InputAction*> GetEnumerator() const override { return actions_; }
  void Enable() override;
  void Disable() override;
  std::vector<InputBinding> bindings() const override { return bindings_; }
  // By name (ignoring case) or id; throws std::out_of_range when asked to and absent.
  InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const override;
  int FindBinding(const InputBinding& mask, InputAction** action) const override;

  std::string ToString() const;

 private:
  friend class InputAction;
  friend class InputActionAsset;
  std::string name_;
  std::string id_;
  InputActionAsset* asset_ = nullptr;
  // The same actions as in owned_, in the order added.
  std::vector<InputAction*> actions_;
  std::vector<std::unique_ptr<InputAction>> owned_;
  // Holds the bindings of all the map's actions; InputAction works with indices into it, so
  // inserting or reordering entries shifts them.
  std::vector<InputBinding> bindings_;
  std::optional<InputBinding> bindingMask_;
  std::optional<std::vector<InputDevice*>> devices_;
};

}  // namespace inputsys
