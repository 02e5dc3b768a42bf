/*
 * Declares an on/off control and the group that coordinates several of them. A toggle holds a
 * reference to its group and registers itself there, while the group keeps plain pointers back and
 * changes its members through their private Set(). Both sides pass along a sendCallback flag, so a
 * silent change stays silent for the other toggles as well.
 */
#pragma once
#include <vector>

#include "ui/Selectable.h"
#include "ui/UnityEvent.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public UIBehaviour {
 public:
  static void DescribeFields(engine::Fields<ToggleGroup>& f);
  bool allowSwitchOff() const { return allowSwitchOff_; }
  // Leaves the present toggles as they are; call EnsureValidState() to apply a stricter rule at
  // once.
  void set_allowSwitchOff(bool v) { allowSwitchOff_ = v; }
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Switches off the other toggles; the given one must already be on, or they may refuse to go
  // off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<engine::Ref<Toggle>> ActiveToggles() const;
  engine::Ref<Toggle> GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  void EnsureValidState();
  // Works on the toggles registered by then, and does nothing while there are none.
  void Start() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  // Not owned, free of duplicates and in registration order, which decides the first active
  // toggle.
  std::vector<Toggle*> toggles_;
};

// An on/off selectable; clicking or submitting flips it.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static void DescribeFields(engine::Fields<Toggle>& f);
  // None changes the graphic at once; Fade blends it.
  enum class ToggleTransition { None = 0, Fade = 1 };
  bool isOn() const { return isOn_; }
  void set_isOn(bool v) { Set(v, true); }
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }
  UnityEvent<bool>& onValueChanged() { return onValueChanged_; }
  engine::Ref<Graphic> graphic() const { return graphic_; }
  void set_graphic(engine::Ref<Graphic> g) {
    graphic_ = std::move(g);
    // A new graphic takes on the current state immediately, without a fade.
    PlayEffect(true);
  }
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void set_toggleTransition(ToggleTransition t) { toggleTransition_ = t; }
  engine::Ref<ToggleGroup> group() const { return group_; }
  void set_group(engine::Ref<ToggleGroup> g);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Lets the group call Set() with its own choice of notification.
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void PlayEffect(bool instant);
  bool isOn_ = true;
  UnityEvent<bool> onValueChanged_;
  engine::Ref<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  engine::Ref<ToggleGroup> group_;
};

}  // namespace ui
