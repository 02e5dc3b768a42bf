/*
 * Implements the pointer base and the mouse, pen and touchscreen built on it. Making one of these
 * current also makes it the current Pointer, so generic code follows whichever device was made
 * current last. The mouse's press mirrors its left button, and the touchscreen's press, position
 * and delta mirror its first touch, while the pen uses the base controls directly.
 */
#include "inputsys/Pointer.h"

#include <stdexcept>
#include <string>

#include "inputsys/Mouse.h"
#include "inputsys/Pen.h"
#include "inputsys/Touchscreen.h"

namespace inputsys {

namespace {
// Each T gets its own static, so the current Pointer and the current Mouse are separate slots.
template <class T>
T*& CurrentOf() {
  static T* p = nullptr;
  return p;
}
}  // namespace

// --- Pointer

Pointer::Pointer(std::vector<std::string> layouts) : InputDevice(std::move(layouts)) {
  position_ = AddChild<Vector2Control>("position");
  position_->x().set_noisy(true);
  position_->y().set_noisy(true);
  delta_ = AddChild<Vector2Control>("delta");
  // Without the reset, the last movement would still be reported in frames where nothing was
  // queued.
  delta_->x().set_resetsEachFrame(true);
  delta_->y().set_resetsEachFrame(true);
  delta_->x().set_noisy(true);
  delta_->y().set_noisy(true);
  press_ = AddChild<ButtonControl>("press");
}
// A virtual call made here no longer reaches a derived override, so the derived destructors call
// their own OnRemoved first. Running the base part again is harmless, because a slot is cleared
// only while it points to this object.
Pointer::~Pointer() { OnRemoved(); }
Pointer* Pointer::current() { return CurrentOf<Pointer>(); }
void Pointer::MakeCurrent() { CurrentOf<Pointer>() = this; }
void Pointer::OnRemoved() {
  if (CurrentOf<Pointer>() == this) CurrentOf<Pointer>() = nullptr;
}

// --- Mouse

Mouse::Mouse() : Pointer({"Mouse", "Pointer"}) {
  scroll_ = AddChild<Vector2Control>("scroll", "Scroll Wheel");
  scroll_->x().set_resetsEachFrame(true);
  scroll_->y().set_resetsEachFrame(true);
  left_ = AddChild<ButtonControl>("leftButton");
  right_ = AddChild<ButtonControl>("rightButton");
  middle_ = AddChild<ButtonControl>("middleButton");
  forward_ = AddChild<ButtonControl>("forwardButton");
  back_ = AddChild<ButtonControl>("backButton");
  ButtonControl* l = left_;
  // The press forwards reads for both frames and writes to the left button, so the two cannot
  // disagree.
  press_->Derive([l](bool prev) { return prev ? l->ReadValueFromPreviousFrame() : l->ReadValue(); },
                 [l](float v) { l->QueueValue({v, 0.0f}); });
}
Mouse::~Mouse() { OnRemoved(); }
Mouse* Mouse::current() { return CurrentOf<Mouse>(); }
void Mouse::MakeCurrent() {
  Pointer::MakeCurrent();
  CurrentOf<Mouse>() = this;
}
void Mouse::OnRemoved() {
  Pointer::OnRemoved();
  if (CurrentOf<Mouse>() == this) CurrentOf<Mouse>() = nullptr;
}
void Mouse::WarpCursorPosition(engine::Vector2 p) {
  // The delta is taken from the position readable now: warping from (10, 10) to (15, 12) queues
  // (5, 2).
  const engine::Vector2 from = position_->ReadValue();
  position_->QueueValue(p);
  delta_->QueueValue(p - from);
}

// --- Pen

Pen::Pen() : Pointer({"Pen", "Pointer"}) {
  eraser_ = AddChild<ButtonControl>("eraser");
  barrel1_ = AddChild<ButtonControl>("firstBarrelButton");
  barrel2_ = AddChild<ButtonControl>("secondBarrelButton");
  pressure_ = AddChild<AxisControl>("pressure");
}
Pen::~Pen() { OnRemoved(); }
Pen* Pen::current() { return CurrentOf<Pen>(); }
void Pen::MakeCurrent() {
  Pointer::MakeCurrent();
  CurrentOf<Pen>() = this;
}
void Pen::OnRemoved() {
  Pointer::OnRemoved();
  if (CurrentOf<Pen>() == this) CurrentOf<Pen>() = nullptr;
}

// --- Touchscreen

TouchControl::TouchControl(std::string name, int32_t touchId)
    : InputControl(std::move(name), "Touch"), touchId_(touchId) {
  press_ = AddChild<ButtonControl>("press");
  position_ = AddChild<Vector2Control>("position");
  position_->x().set_noisy(true);
  position_->y().set_noisy(true);
  delta_ = AddChild<Vector2Control>("delta");
  delta_->x().set_noisy(true);
  delta_->y().set_noisy(true);
}

// The phase is worked out from this frame's and the previous frame's press, not stored. Began and
// Ended take precedence over movement, so positions are compared only when the touch was down in
// both frames.
TouchPhase TouchControl::phase() const {
  const bool down = press_->isPressed();
  const bool wasDown = press_->ReadValueFromPreviousFrame() >= press_->pressPointOrDefault();
  if (down && !wasDown) return TouchPhase::Began;
  if (!down && wasDown) return TouchPhase::Ended;
  if (!down) return TouchPhase::None;
  return position_->ReadValue() == position_->ReadValueFromPreviousFrame() ? TouchPhase::Stationary
                                                                             : TouchPhase::Moved;
}

Touchscreen::Touchscreen() : Pointer({"Touchscreen", "Pointer"}) {
  // Touch ids start at 1, so slot 0 carries id 1.
  for (int i = 0; i < kTouchCount; ++i) touches_[i] = AddChild<TouchControl>("touch" + std::to_string(i), i + 1);
  TouchControl* first = touches_[0];
  press_->Derive([first](bool prev) { return prev ? first->press().ReadValueFromPreviousFrame() : first->press().ReadValue(); },
                 [first](float v) { first->press().QueueValue({v, 0.0f}); });
  // Derive is applied per axis, so a vector needs two calls. The lambdas keep a pointer to the
  // source axis, which must therefore live as long as the follower can be read or written.
  auto follow = [](AxisControl& a, AxisControl& src) {
    AxisControl* s = &src;
    a.Derive([s](bool prev) { return prev ? s->ReadValueFromPreviousFrame() : s->ReadValue(); },
             [s](float v) { s->QueueValue({v, 0.0f}); });
  };
  // Only the first touch drives the pointer; a finger in another slot leaves these values alone.
  follow(position_->x(), first->position().x());
  follow(position_->y(), first->position().y());
  follow(delta_->x(), first->delta().x());
  follow(delta_->y(), first->delta().y());
}
Touchscreen::~Touchscreen() { OnRemoved(); }
Touchscreen* Touchscreen::current() { return CurrentOf<Touchscreen>(); }
void Touchscreen::MakeCurrent() {
  Pointer::MakeCurrent();
  CurrentOf<Touchscreen>() = this;
}
void Touchscreen::OnRemoved() {
  Pointer::OnRemoved();
  if (CurrentOf<Touchscreen>() == this) CurrentOf<Touchscreen>() = nullptr;
}

// Queues a touch's new state in one call; on release, the position and delta are queued as well. A
// bad index throws before anything is queued.
void Touchscreen::SetTouch(int index, bool down, engine::Vector2 position) {
  if (index < 0 || index >= kTouchCount) throw std::out_of_range("touch index " + std::to_string(index));
  TouchControl& t = *touches_[index];
  // Measured from the slot's currently readable position: moving from (10, 10) to (13, 14) queues
  // (3, 4).
  t.delta().QueueValue(position - t.position().ReadValue());
  t.position().QueueValue(position);
  t.press().QueueValue({down ? 1.0f : 0.0f, 0.0f});
}

}  // namespace inputsys
