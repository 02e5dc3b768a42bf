#pragma once
#include <string>
#include <vector>

#include "inputsys/InputDevice.h"

namespace inputsys {

// A joystick: a stick, a trigger and any further buttons (found by control path: "<Joystick>/button2").
class Joystick : public InputDevice {
 public:
  explicit Joystick(const std::vector<std::string>& extraButtons = {"button2", "button3", "button4"});
  ~Joystick() override;
  static Joystick* current();
  void MakeCurrent() override;

  StickControl& stick() const { return *stick_; }
  ButtonControl& trigger() const { return *trigger_; }
  AxisControl& twist() const { return *twist_; }

 protected:
  void OnRemoved() override;

 private:
  StickControl* stick_;
  ButtonControl* trigger_;
  AxisControl* twist_;
};

}  // namespace inputsys
