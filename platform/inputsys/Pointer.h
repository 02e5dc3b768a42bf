#pragma once
#include "inputsys/InputDevice.h"

namespace inputsys {

// Base of mice, pens and touch screens: a position, a delta and a press.
class Pointer : public InputDevice {
 public:
  explicit Pointer(std::vector<std::string> layouts);
  ~Pointer() override;
  static Pointer* current();
  void MakeCurrent() override;

  Vector2Control& position() const { return *position_; }
  Vector2Control& delta() const { return *delta_; }
  ButtonControl& press() const { return *press_; }

 protected:
  void OnRemoved() override;
  Vector2Control* position_;
  Vector2Control* delta_;
  ButtonControl* press_;
};

}  // namespace inputsys
