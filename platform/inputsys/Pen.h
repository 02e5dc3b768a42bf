/*
 * Declares a pen as a Pointer that adds an eraser, two barrel buttons and pressure, with its own
 * current pen beside the current pointer.
 */
#pragma once
#include "inputsys/Pointer.h"

namespace inputsys {

// A pen: tip (the press), eraser, barrel buttons and pressure.
class Pen : public Pointer {
 public:
  Pen();
  ~Pen() override;
  static Pen* current();
  void MakeCurrent() override;

  // The tip is the press control inherited from Pointer, not a separate child.
  ButtonControl& tip() const { return *press_; }
  ButtonControl& eraser() const { return *eraser_; }
  ButtonControl& firstBarrelButton() const { return *barrel1_; }
  ButtonControl& secondBarrelButton() const { return *barrel2_; }
  AxisControl& pressure() const { return *pressure_; }

 protected:
  void OnRemoved() override;

 private:
  ButtonControl* eraser_;
  ButtonControl* barrel1_;
  ButtonControl* barrel2_;
  AxisControl* pressure_;
};

}  // namespace inputsys
