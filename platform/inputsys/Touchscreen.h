#pragma once
#include <array>

#include "inputsys/Pointer.h"

namespace inputsys {

enum class TouchPhase : int32_t { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

// One finger of a touch screen: press, position and delta. Its phase follows from them per frame.
class TouchControl : public InputControl {
 public:
  TouchControl(std::string name, int32_t touchId);
  ButtonControl& press() const { return *press_; }
  Vector2Control& position() const { return *position_; }
  Vector2Control& delta() const { return *delta_; }
  int32_t touchId() const { return touchId_; }
  TouchPhase phase() const;
  bool isInProgress() const { return press_->isPressed(); }

 private:
  ButtonControl* press_;
  Vector2Control* position_;
  Vector2Control* delta_;
  int32_t touchId_;
};

// A touch screen with ten fingers; the pointer controls follow the first finger.
class Touchscreen : public Pointer {
 public:
  static constexpr int kTouchCount = 10;
  Touchscreen();
  ~Touchscreen() override;
  static Touchscreen* current();
  void MakeCurrent() override;

  TouchControl& primaryTouch() const { return *touches_[0]; }
  const std::array<TouchControl*, kTouchCount>& touches() const { return touches_; }
  // Stand-in: finger i is down at a position (or lifted) from the next latch on.
  void SetTouch(int index, bool down, engine::Vector2 position);

 protected:
  void OnRemoved() override;

 private:
  std::array<TouchControl*, kTouchCount> touches_{};
};

}  // namespace inputsys
