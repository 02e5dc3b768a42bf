#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "inputsys/InputControl.h"

namespace inputsys {

// A virtual input device. Tests and input scripts queue control values; the device latches them at
// the start of the frame (InputSystem::Update), and the controls read the latched state all frame.
class InputDevice : public InputControl {
 public:
  // layouts: the device's layout first, then the layouts it is based on ("XInputController", "Gamepad").
  explicit InputDevice(std::vector<std::string> layouts);
  ~InputDevice() override;

  int32_t deviceId() const { return deviceId_; }
  bool added() const { return added_; }
  bool enabled() const { return enabled_; }
  bool canRunInBackground() const { return false; }
  // True when the layout or one it is based on has this name (ignoring case).
  bool IsOfLayout(std::string_view layout) const;
  const std::vector<std::string>& layouts() const { return layouts_; }
  // Every control below the device, depth first.
  const std::vector<InputControl*>& allControls() const;
  // True when a control changed at the last latch.
  bool wasUpdatedThisFrame() const { return updatedThisFrame_; }
  double lastUpdateTime() const { return lastUpdateTime_; }

  // Makes this device the current one of its classes (Keyboard::current(), Gamepad::current(), ...).
  virtual void MakeCurrent() {}
  std::string ToString() const;

 protected:
  // Called when the device leaves the system: a class's current device is cleared.
  virtual void OnRemoved() {}

 private:
  friend class InputSystem;
  void Collect(const InputControl* c) const;
  // Latches the queued state; true when a control other than a noisy one changed.
  bool Latch(double time);
  std::vector<std::string> layouts_;
  mutable std::vector<InputControl*> allControls_;
  mutable std::vector<AxisControl*> leaves_;
  mutable bool collected_ = false;
  int32_t deviceId_ = 0;
  bool added_ = false;
  bool enabled_ = true;
  bool updatedThisFrame_ = false;
  double lastUpdateTime_ = 0;
};

}  // namespace inputsys
