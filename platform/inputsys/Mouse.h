#pragma once
#include "inputsys/Pointer.h"

namespace inputsys {

enum class MouseButton : int32_t { Left = 0, Right = 1, Middle = 2, Forward = 3, Back = 4 };

// A mouse: position, delta, scroll and five buttons. Delta and scroll last one frame per value queued.
class Mouse : public Pointer {
 public:
  Mouse();
  ~Mouse() override;
  static Mouse* current();
  void MakeCurrent() override;

  Vector2Control& scroll() const { return *scroll_; }
  ButtonControl& leftButton() const { return *left_; }
  ButtonControl& rightButton() const { return *right_; }
  ButtonControl& middleButton() const { return *middle_; }
  ButtonControl& forwardButton() const { return *forward_; }
  ButtonControl& backButton() const { return *back_; }
  // Stand-in: the pointer moves to a position at the next latch (the delta follows).
  void WarpCursorPosition(engine::Vector2 position);

 protected:
  void OnRemoved() override;

 private:
  Vector2Control* scroll_;
  ButtonControl* left_;
  ButtonControl* right_;
  ButtonControl* middle_;
  ButtonControl* forward_;
  ButtonControl* back_;
};

}  // namespace inputsys
