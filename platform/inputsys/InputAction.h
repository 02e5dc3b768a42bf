#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "inputsys/InputBinding.h"

namespace inputsys {

class InputActionMap;
class InputControl;
class RebindingOperation;

enum class InputActionType : int32_t { Value = 0, Button = 1, PassThrough = 2 };
enum class InputActionPhase : int32_t { Disabled = 0, Waiting = 1, Started = 2, Performed = 3, Canceled = 4 };

// An action: bindings to controls, a phase driven by the most actuated bound control, and the
// started / performed / canceled events, raised while the input system latches the devices.
//  Value: started and performed on actuation, performed on every change, canceled back at rest.
//  Button: started on actuation, performed at the press point, canceled on release.
//  PassThrough: performed on every change.
class InputAction {
 public:
  // What a callback receives.
  class CallbackContext {
   public:
    InputAction* action() const { return action_; }
    InputControl* control() const { return control_; }
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }
    double time() const { return time_; }
    double startTime() const { return startTime_; }
    // float or engine::Vector2; reading a vector as float (or the reverse) throws std::logic_error.
    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const;
    float valueMagnitude() const { return magnitude_; }

   private:
    friend class InputAction;
    InputAction* action_ = nullptr;
    InputControl* control_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Waiting;
    engine::Vector2 value_{};
    bool isVector_ = false;
    float magnitude_ = 0.0f;
    double time_ = 0;
    double startTime_ = 0;
  };

  // Adds bindings in a chain: action.AddBinding("<Keyboard>/space").WithGroup("Keyboard").
  class BindingSyntax {
   public:
    BindingSyntax(InputAction* action, int bindingIndex) : action_(action), index_(bindingIndex) {}
    BindingSyntax& WithGroup(std::string_view group);
    BindingSyntax& WithGroups(std::string_view groups);
    BindingSyntax& WithProcessor(std::string_view processor);
    BindingSyntax& WithInteraction(std::string_view interaction);
    BindingSyntax& WithName(std::string_view name);
    int bindingIndex() const { return index_; }

   private:
    InputAction* action_;
    int index_;
  };
  // Adds the parts of a composite: AddCompositeBinding("2DVector").With("Up", "<Keyboard>/w")...
  class CompositeSyntax {
   public:
    CompositeSyntax(InputAction* action, int bindingIndex) : action_(action), index_(bindingIndex) {}
    CompositeSyntax& With(std::string_view part, std::string_view path, std::string_view groups = {},
                          std::string_view processors = {});
    int bindingIndex() const { return index_; }

   private:
    InputAction* action_;
    int index_;
  };

  // A stand-alone action (outside any asset); binding, when given, becomes its first binding.
  explicit InputAction(std::string name = {}, InputActionType type = InputActionType::Value,
                       std::string binding = {}, std::string interactions = {}, std::string processors = {},
                       std::string expectedControlType = {});
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  InputActionType type() const { return type_; }
  const std::string& id() const { return id_; }
  const std::string& expectedControlType() const { return expectedControlType_; }
  void set_expectedControlType(std::string v) { expectedControlType_ = std::move(v); }
  const std::string& interactions() const { return interactions_; }
  const std::string& processors() const { return processors_; }
  // The map it belongs to; null for a stand-alone action.
  InputActionMap* actionMap() const;

  // The action's bindings, in order, composite heads and parts included.
  std::vector<InputBinding> bindings() const;
  // The controls its bindings resolve to (with the masks and device lists in force).
  std::vector<InputControl*> controls() const;

  bool enabled() const { return enabled_; }
  void Enable();
  void Disable();
  InputActionPhase phase() const { return phase_; }
  // The control driving the action while it is in progress; null otherwise.
  InputControl* activeControl() const { return active_ ? activeControl_ : nullptr; }
  bool inProgress() const { return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed; }
  bool IsInProgress() const { return inProgress(); }
  // Performed in this update.
  bool triggered() const;
  bool WasPerformedThisFrame() const { return triggered(); }
  bool IsPressed() const;
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  float GetControlMagnitude() const { return active_ ? magnitude_ : 0.0f; }
  // float or engine::Vector2; the default value while not actuated.
  template <class T>
  T ReadValue() const;
  // Back to waiting (canceled when in progress).
  void Reset();

  engine::Event<const CallbackContext&> started;
  engine::Event<const CallbackContext&> performed;
  engine::Event<const CallbackContext&> canceled;

  BindingSyntax AddBinding(std::string path, std::string interactions = {}, std::string processors = {},
                           std::string groups = {});
  BindingSyntax AddBinding(const InputBinding& binding);
  CompositeSyntax AddCompositeBinding(std::string composite, std::string interactions = {},
                                      std::string processors = {});

  // Overrides. The index is one of bindings().
  void ApplyBindingOverride(int bindingIndex, std::string path);
  void ApplyBindingOverride(int bindingIndex, const InputBinding& bindingOverride);
  // Sets the override path of every binding in the group (any when empty) whose path is the given one (any when empty).
  void ApplyBindingOverride(std::string newPath, std::string group = {}, std::string path = {});
  // Applies the override fields of bindingOverride to every binding matching it as a mask.
  void ApplyBindingOverride(const InputBinding& bindingOverride);
  void RemoveBindingOverride(int bindingIndex);
  void RemoveAllBindingOverrides();

  // Index of the first binding that resolved to this control; -1 when none.
  int GetBindingIndexForControl(const InputControl* control) const;
  // Index of the first binding matching the mask; -1 when none.
  int GetBindingIndex(const InputBinding& mask) const;
  int GetBindingIndex(std::string_view group = {}, std::string_view path = {}) const;
  // The binding's effective path in readable form ("Space").
  std::string GetBindingDisplayString(int bindingIndex = 0) const;

  // An interactive rebinding of one binding; the action must be disabled when it starts.
  std::shared_ptr<RebindingOperation> PerformInteractiveRebinding(int bindingIndex = -1);

  std::string ToString() const;

 private:
  friend class InputActionMap;
  friend class InputActionAsset;
  friend class InputSystem;
  friend class RebindingOperation;
  struct Source;
  struct Resolved;

  InputAction(InputActionMap* map, std::string name, InputActionType type, std::string id);
  // Indices into the map's bindings of this action's bindings.
  std::vector<int> BindingIndices() const;
  InputBinding& MutableBinding(int bindingIndex);
  const Resolved& Resolve() const;
  void Process(double time, int64_t update);
  void ChangePhase(InputActionPhase phase, InputControl* control, double time);
  void Latch(const Source* src);

  std::string name_;
  InputActionType type_ = InputActionType::Value;
  std::string id_;
  std::string expectedControlType_;
  std::string interactions_;
  std::string processors_;
  InputActionMap* map_ = nullptr;
  std::unique_ptr<InputActionMap> ownMap_;
  mutable std::unique_ptr<Resolved> resolved_;

  bool enabled_ = false;
  InputActionPhase phase_ = InputActionPhase::Disabled;
  bool active_ = false;
  InputControl* activeControl_ = nullptr;
  engine::Vector2 value_{};
  bool isVector_ = false;
  float magnitude_ = 0.0f;
  bool pressed_ = false;
  bool waitForRelease_ = false;
  double startTime_ = 0;
  int64_t performedUpdate_ = -1;
  int64_t pressedUpdate_ = -1;
  int64_t releasedUpdate_ = -1;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
engine::Vector2 InputAction::ReadValue<engine::Vector2>() const;
template <>
bool InputAction::ReadValue<bool>() const;
template <>
float InputAction::CallbackContext::ReadValue<float>() const;
template <>
engine::Vector2 InputAction::CallbackContext::ReadValue<engine::Vector2>() const;

}  // namespace inputsys
