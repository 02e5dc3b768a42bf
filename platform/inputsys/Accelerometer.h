/*
 * Declares a control that groups three axes and a sensor device that exposes one such control.
 * Reading goes through the child axes, so the vector has no stored copy of its own.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "inputsys/InputDevice.h"

namespace inputsys {

// Three axes read together.
class Vector3Control : public InputControl {
 public:
  explicit Vector3Control(std::string name, std::string displayName = {});
  AxisControl& x() const { return *x_; }
  AxisControl& y() const { return *y_; }
  AxisControl& z() const { return *z_; }
  engine::Vector3 ReadValue() const { return {x_->ReadValue(), y_->ReadValue(), z_->ReadValue()}; }
  void Queue(const engine::Vector3& v);

 private:
  // Set by AddChild in the constructor and not deleted here; the accessors dereference these
  // without a null check.
  AxisControl* x_;
  AxisControl* y_;
  AxisControl* z_;
};

// A sensor reporting the device's acceleration in g.
class Accelerometer : public InputDevice {
 public:
  Accelerometer();
  ~Accelerometer() override;
  static Accelerometer* current();
  void MakeCurrent() override;
  Vector3Control& acceleration() const { return *acceleration_; }

 protected:
  void OnRemoved() override;

 private:
  Vector3Control* acceleration_;
};

}  // namespace inputsys
