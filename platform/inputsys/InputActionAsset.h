#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "inputsys/IInputActionCollection2.h"
#include "inputsys/InputActionMap.h"

namespace inputsys {

// An action asset: action maps and control schemes, read from the engine's action-asset JSON form.
class InputActionAsset : public engine::ScriptableObject, public IInputActionCollection2 {
 public:
  InputActionAsset();
  ~InputActionAsset() override;

  // Reads the JSON form: {"name", "maps": [{"name", "id", "actions": [...], "bindings": [...]}],
  // "controlSchemes": [...]}. Throws std::invalid_argument with the reason for text that does not
  // parse or does not have that form.
  static engine::Ref<InputActionAsset> FromJson(std::string_view json);
  // The same, owned by the caller (an asset loader) rather than kept by the engine.
  static std::shared_ptr<InputActionAsset> ReadJson(std::string_view json);
  // An empty asset made by code.
  static engine::Ref<InputActionAsset> Create(std::string name = {});

  const std::vector<InputActionMap*>& actionMaps() const { return maps_; }
  InputActionMap* AddActionMap(std::string name);
  // By name (ignoring case) or id; throws std::out_of_range when asked to and absent.
  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
  // "Map/Action" or an action name or id (first match over the maps).
  InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const override;
  void AddControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }
  int FindControlSchemeIndex(std::string_view name) const;
  std::optional<InputControlScheme> FindControlScheme(std::string_view name) const;
  bool enabled() const;

  std::optional<InputBinding> bindingMask() const override { return bindingMask_; }
  void set_bindingMask(std::optional<InputBinding> mask) override;
  std::optional<std::vector<InputDevice*>> devices() const override { return devices_; }
  void set_devices(std::optional<std::vector<InputDevice*>> devices) override;
  std::vector<InputControlScheme> controlSchemes() const override { return schemes_; }
  bool Contains(const InputAction* action) const override;
  std::vector<InputAction*> GetEnumerator() const override;
  void Enable() override;
  void Disable() override;
  std::vector<InputBinding> bindings() const override;
  int FindBinding(const InputBinding& mask, InputAction** action) const override;

 protected:
  void OnDestroy() override;

 private:
  std::vector<InputActionMap*> maps_;
  std::vector<std::unique_ptr<InputActionMap>> owned_;
  std::vector<InputControlScheme> schemes_;
  std::optional<InputBinding> bindingMask_;
  std::optional<std::vector<InputDevice*>> devices_;
};

}  // namespace inputsys
