/*
 * Builds a joystick's controls as named children and keeps one process-wide current joystick,
 * which MakeCurrent sets and which removal or destruction clears only if it is still this object.
 */
#include "inputsys/Joystick.h"

namespace inputsys {

namespace {
Joystick*& CurrentJoystick() {
  static Joystick* j = nullptr;
  return j;
}
}  // namespace

Joystick::Joystick(const std::vector<std::string>& extraButtons) : InputDevice({"Joystick"}) {
  trigger_ = AddChild<ButtonControl>("trigger");
  stick_ = AddChild<StickControl>("stick");
  twist_ = AddChild<AxisControl>("twist");
  for (const std::string& b : extraButtons) AddChild<ButtonControl>(b);
}

Joystick::~Joystick() { OnRemoved(); }
Joystick* Joystick::current() { return CurrentJoystick(); }
void Joystick::MakeCurrent() { CurrentJoystick() = this; }
void Joystick::OnRemoved() {
  if (CurrentJoystick() == this) CurrentJoystick() = nullptr;
}

}  // namespace inputsys
