#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace inputsys {

class InputDevice;

// A node of a device's control tree: the device itself, a button, an axis, a stick.
// Leaf axes hold the state; the devices latch it at the start of each frame (InputSystem::Update).
class InputControl {
 public:
  InputControl(std::string name, std::string layout, std::string displayName = {});
  virtual ~InputControl();
  InputControl(const InputControl&) = delete;
  InputControl& operator=(const InputControl&) = delete;

  const std::string& name() const { return name_; }
  const std::string& displayName() const { return displayName_; }
  const std::string& shortDisplayName() const { return displayName_; }
  // The control's layout: "Button", "Axis", "Key", "Vector2", "Stick", "Dpad", "Touch" or the device layout.
  const std::string& layout() const { return layout_; }
  // "/Keyboard/space", "/Gamepad/leftStick/up".
  std::string path() const;
  InputDevice* device() const { return device_; }
  InputControl* parent() const { return parent_; }
  const std::vector<InputControl*>& children() const { return children_; }
  // Derived from other controls (shift from the two shift keys, stick directions from the axes).
  bool synthetic() const { return synthetic_; }
  // Changes on its own (positions, deltas): never picked up by rebinding.
  bool noisy() const { return noisy_; }

  // The child at a relative path ("leftStick/up"), matched ignoring case; null when absent.
  InputControl* TryGetChildControl(std::string_view path) const;
  // Throws std::out_of_range when absent.
  InputControl& operator[](std::string_view path) const;

  // The value as actions read it: scalars in x.
  virtual bool isVector() const { return false; }
  virtual engine::Vector2 ReadVector(bool previousFrame = false) const;
  virtual float EvaluateMagnitude(bool previousFrame = false) const;
  // Actuation at or above the press point (the settings' default press point when negative).
  bool IsPressed(float pressPoint = -1.0f) const;
  bool IsActuated(float threshold = 0.0f) const { return EvaluateMagnitude() > threshold; }
  bool hasValue() const { return hasValue_; }

  // Stand-in: the value this control takes at the next latch (scalars use v.x).
  virtual void QueueValue(engine::Vector2 v);

 protected:
  template <class T, class... A>
  T* AddChild(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* p = c.get();
    Adopt(std::move(c));
    return p;
  }
  void Adopt(std::unique_ptr<InputControl> child);
  void SetDevice(InputDevice* d);
  bool synthetic_ = false;
  bool noisy_ = false;
  bool hasValue_ = false;

 private:
  friend class InputDevice;
  friend class InputSystem;
  std::string name_;
  std::string layout_;
  std::string displayName_;
  InputDevice* device_ = nullptr;
  InputControl* parent_ = nullptr;
  std::vector<std::unique_ptr<InputControl>> owned_;
  std::vector<InputControl*> children_;
};

// A float control. A leaf holds its state; a derived axis reads (and writes through) other controls.
class AxisControl : public InputControl {
 public:
  using Reader = std::function<float(bool previousFrame)>;
  using Writer = std::function<void(float)>;
  explicit AxisControl(std::string name, std::string displayName = {}, std::string layout = "Axis");

  float ReadValue() const { return Read(false); }
  float ReadValueFromPreviousFrame() const { return Read(true); }
  engine::Vector2 ReadVector(bool previousFrame = false) const override { return {Read(previousFrame), 0.0f}; }
  float EvaluateMagnitude(bool previousFrame = false) const override;
  void QueueValue(engine::Vector2 v) override;

  bool isLeaf() const { return !reader_; }
  // Makes this a derived control.
  void Derive(Reader reader, Writer writer);
  // Resets to 0 after each latch (deltas, scroll).
  void set_resetsEachFrame(bool v) { resetsEachFrame_ = v; }
  void set_noisy(bool v) { noisy_ = v; }
  void set_synthetic(bool v) { synthetic_ = v; }

  // Latch: previous := current, current := queued. True when the value changed.
  bool Latch();
  // Drops all state (device reset).
  void ResetState() { pending_ = current_ = previous_ = 0.0f; }

 private:
  float Read(bool previousFrame) const;
  Reader reader_;
  Writer writer_;
  float pending_ = 0.0f;
  float current_ = 0.0f;
  float previous_ = 0.0f;
  bool resetsEachFrame_ = false;
};

class ButtonControl : public AxisControl {
 public:
  explicit ButtonControl(std::string name, std::string displayName = {}, std::string layout = "Button");
  // The press point of this button; negative: the settings' default.
  float pressPoint() const { return pressPoint_; }
  void set_pressPoint(float v) { pressPoint_ = v; }
  float pressPointOrDefault() const;
  bool isPressed() const { return ReadValue() >= pressPointOrDefault(); }
  bool wasPressedThisFrame() const;
  bool wasReleasedThisFrame() const;

  // Stand-in helpers: full press and release at the next latch.
  void Press() { QueueValue({1.0f, 0.0f}); }
  void Release() { QueueValue({0.0f, 0.0f}); }

 private:
  float pressPoint_ = -1.0f;
};

enum class Key : int32_t;

class KeyControl : public ButtonControl {
 public:
  KeyControl(std::string name, Key key, std::string displayName = {});
  Key keyCode() const { return key_; }

 private:
  Key key_;
};

// Two axes, x and y.
class Vector2Control : public InputControl {
 public:
  explicit Vector2Control(std::string name, std::string displayName = {}, std::string layout = "Vector2");
  AxisControl& x() const { return *x_; }
  AxisControl& y() const { return *y_; }
  engine::Vector2 ReadValue() const { return ReadVector(false); }
  engine::Vector2 ReadValueFromPreviousFrame() const { return ReadVector(true); }
  bool isVector() const override { return true; }
  engine::Vector2 ReadVector(bool previousFrame = false) const override;
  float EvaluateMagnitude(bool previousFrame = false) const override;
  void QueueValue(engine::Vector2 v) override;

 protected:
  AxisControl* x_;
  AxisControl* y_;
};

// A stick: x and y axes, with up, down, left and right read as buttons.
class StickControl : public Vector2Control {
 public:
  explicit StickControl(std::string name, std::string displayName = {});
  ButtonControl& up() const { return *up_; }
  ButtonControl& down() const { return *down_; }
  ButtonControl& left() const { return *left_; }
  ButtonControl& right() const { return *right_; }

 private:
  ButtonControl* up_;
  ButtonControl* down_;
  ButtonControl* left_;
  ButtonControl* right_;
};

// A D-pad: four buttons, read together as a vector.
class DpadControl : public Vector2Control {
 public:
  explicit DpadControl(std::string name = "dpad", std::string displayName = "D-Pad");
  ButtonControl& up() const { return *up_; }
  ButtonControl& down() const { return *down_; }
  ButtonControl& left() const { return *left_; }
  ButtonControl& right() const { return *right_; }
  void QueueValue(engine::Vector2 v) override;

 private:
  ButtonControl* up_;
  ButtonControl* down_;
  ButtonControl* left_;
  ButtonControl* right_;
};

// "leftShift" -> "Left Shift": the display name of a control without one of its own.
std::string DisplayNameOf(std::string_view controlName);
// ASCII case-insensitive equality of control and layout names.
bool NamesEqual(std::string_view a, std::string_view b);

}  // namespace inputsys
