/*
 * Implements a three-axis control and the accelerometer device built on it. A queued vector is
 * split into one event value per axis, and a static pointer holds the current device.
 */
#include "inputsys/Accelerometer.h"

namespace inputsys {

namespace {
Accelerometer*& CurrentAccelerometer() {
  static Accelerometer* a = nullptr;
  return a;
}
}  // namespace

Vector3Control::Vector3Control(std::string name, std::string displayName)
    : InputControl(std::move(name), "Vector3", std::move(displayName)) {
  x_ = AddChild<AxisControl>("x", "X");
  y_ = AddChild<AxisControl>("y", "Y");
  z_ = AddChild<AxisControl>("z", "Z");
}

void Vector3Control::Queue(const engine::Vector3& v) {
  // An axis uses only the first component of the queued pair; the second is filled with zero.
  x_->QueueValue({v.x, 0.0f});
  y_->QueueValue({v.y, 0.0f});
  z_->QueueValue({v.z, 0.0f});
}

Accelerometer::Accelerometer() : InputDevice({"Accelerometer", "Sensor"}) {
  acceleration_ = AddChild<Vector3Control>("acceleration");
}
// Clears the current pointer if it is this device, so current() never returns a destroyed one.
Accelerometer::~Accelerometer() { OnRemoved(); }
Accelerometer* Accelerometer::current() { return CurrentAccelerometer(); }
void Accelerometer::MakeCurrent() { CurrentAccelerometer() = this; }
void Accelerometer::OnRemoved() {
  if (CurrentAccelerometer() == this) CurrentAccelerometer() = nullptr;
}

}  // namespace inputsys
