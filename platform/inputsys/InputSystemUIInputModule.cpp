/*
 * Turns the current values of the input actions into event-system calls, with Process as the entry
 * point. Navigation is handled before the pointer, and both read their actions through Live, so a
 * missing or disabled action contributes nothing. What survives between frames is the last
 * direction with its repeat count and time, and the last pointer position, which clicks and
 * scrolls reuse.
 */
#include "inputsys/InputSystemUIInputModule.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "inputsys/InputAction.h"
#include "ui/EventSystem.h"

namespace inputsys {

ENGINE_REGISTER_TYPE(InputSystemUIInputModule)

namespace {

// The action of a reference while it is enabled; null otherwise.
InputAction* Live(const InputSystemUIInputModule::ActionRef& ref) {
  InputAction* action = ref ? ref->action() : nullptr;
  return action && action->enabled() ? action : nullptr;
}

// A null action reads as the zero vector, which DirectionOf maps to None, so callers pass Live's
// result straight in.
engine::Vector2 ReadVector(InputAction* action) {
  try {
    return action ? action->ReadValue<engine::Vector2>() : engine::Vector2();
  } catch (const std::logic_error&) {
    return {};  // bound to a control that gives no vector
  }
}

ui::MoveDirection DirectionOf(engine::Vector2 v) {
  if (v.sqrMagnitude() <= 0.0f) return ui::MoveDirection::None;
  // The comparison is strict, so an exact diagonal counts as vertical: (0.5, 0.5) gives Up.
  if (std::fabs(v.x) > std::fabs(v.y)) return v.x > 0 ? ui::MoveDirection::Right : ui::MoveDirection::Left;
  return v.y > 0 ? ui::MoveDirection::Up : ui::MoveDirection::Down;
}

}  // namespace

void InputSystemUIInputModule::Process() {
  ui::EventSystem* events = ui::EventSystem::current();
  const auto own = gameObject()->GetComponent<ui::EventSystem>();
  if (!events || !own || own.get() != events) return;
  ProcessNavigation(*events);
  ProcessPointer(*events);
}

void InputSystemUIInputModule::ProcessNavigation(ui::EventSystem& events) {
  const ui::MoveDirection direction = DirectionOf(ReadVector(Live(move_)));
  // Turning restarts the count, so going from Right to Up navigates at once instead of waiting for
  // the repeat.
  if (direction != lastMoveDirection_) consecutiveMoves_ = 0;
  if (direction == ui::MoveDirection::None) {
    consecutiveMoves_ = 0;
  } else {
    const double now = engine::Time::unscaledTimeAsDouble();
    bool allow = true;
    // With a delay of 0.5 and a rate of 0.1, a direction held from time 0 navigates at 0, on the
    // first frame past 0.5, then on the first frame more than 0.1 after each move.
    if (consecutiveMoves_ > 1) allow = now > lastMoveTime_ + moveRepeatRate_;
    else if (consecutiveMoves_ == 1) allow = now > lastMoveTime_ + moveRepeatDelay_;
    if (allow) {
      events.Navigate(direction);
      ++consecutiveMoves_;
      lastMoveTime_ = now;
    }
  }
  lastMoveDirection_ = direction;

  bool used = false;
  if (InputAction* cancel = Live(cancel_); cancel && cancel->WasPressedThisFrame()) used = events.Cancel();
  if (InputAction* submit = Live(submit_); !used && submit && submit->WasPressedThisFrame()) events.Submit();
}

void InputSystemUIInputModule::ProcessPointer(ui::EventSystem& events) {
  InputAction* point = Live(point_);
  if (point) {
    const engine::Vector2 position = ReadVector(point);
    // pointerKnown_ lets the first reading through even when it equals the default
    // pointerPosition_.
    if (!pointerKnown_ || position != pointerPosition_) {
      pointerPosition_ = position;
      pointerKnown_ = true;
      events.PointerMove(position);
    }
  }
  using Button = ui::PointerEventData::InputButton;
  const std::pair<const ActionRef*, Button> buttons[] = {
      {&leftClick_, Button::Left}, {&rightClick_, Button::Right}, {&middleClick_, Button::Middle}};
  for (const auto& [ref, button] : buttons) {
    InputAction* click = Live(*ref);
    if (!click) continue;
    if (click->WasPressedThisFrame()) events.PointerDown(pointerPosition_, button);
    if (click->WasReleasedThisFrame()) events.PointerUp(pointerPosition_, button);
  }
  if (InputAction* wheel = Live(scrollWheel_)) {
    const engine::Vector2 delta = ReadVector(wheel);
    if (delta.sqrMagnitude() > 0.0f) events.Scroll(pointerPosition_, delta);
  }
}

}  // namespace inputsys
