#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionReference.h"
#include "ui/EventData.h"

namespace inputsys {

// The UI's input module: the action asset and the eight actions the UI reads. Each frame (Update)
// it drives the event system on its own object, while that is the current one, from those actions:
// move navigates the selection (at once when pressed or turned, then after moveRepeatDelay and
// every moveRepeatRate while held, in unscaled time), cancel and then submit go to the selected
// object when pressed this frame, and the pointer follows point, presses and releases with the
// three click actions and scrolls with the wheel. It enables no action: an action that is disabled
// (its map switched off by the game) reads as at rest.
class InputSystemUIInputModule : public engine::MonoBehaviour {
 public:
  using ActionRef = engine::Ref<InputActionReference>;

  const engine::Ref<InputActionAsset>& actionsAsset() const { return actionsAsset_; }
  void set_actionsAsset(engine::Ref<InputActionAsset> asset) { actionsAsset_ = std::move(asset); }

  const ActionRef& move() const { return move_; }
  void set_move(ActionRef r) { move_ = std::move(r); }
  const ActionRef& submit() const { return submit_; }
  void set_submit(ActionRef r) { submit_ = std::move(r); }
  const ActionRef& cancel() const { return cancel_; }
  void set_cancel(ActionRef r) { cancel_ = std::move(r); }
  const ActionRef& point() const { return point_; }
  void set_point(ActionRef r) { point_ = std::move(r); }
  const ActionRef& leftClick() const { return leftClick_; }
  void set_leftClick(ActionRef r) { leftClick_ = std::move(r); }
  const ActionRef& scrollWheel() const { return scrollWheel_; }
  void set_scrollWheel(ActionRef r) { scrollWheel_ = std::move(r); }
  const ActionRef& middleClick() const { return middleClick_; }
  void set_middleClick(ActionRef r) { middleClick_ = std::move(r); }
  const ActionRef& rightClick() const { return rightClick_; }
  void set_rightClick(ActionRef r) { rightClick_ = std::move(r); }

  float moveRepeatDelay() const { return moveRepeatDelay_; }
  void set_moveRepeatDelay(float v) { moveRepeatDelay_ = v; }
  float moveRepeatRate() const { return moveRepeatRate_; }
  void set_moveRepeatRate(float v) { moveRepeatRate_ = v; }

  void Update() override { Process(); }
  // One frame's processing (what Update does).
  void Process();

  static void DescribeFields(engine::Fields<InputSystemUIInputModule>& f) {
    using M = InputSystemUIInputModule;
    f("actionsAsset", &M::actionsAsset_)("move", &M::move_)("submit", &M::submit_)("cancel", &M::cancel_)(
        "point", &M::point_)("leftClick", &M::leftClick_)("scrollWheel", &M::scrollWheel_)(
        "middleClick", &M::middleClick_)("rightClick", &M::rightClick_)("moveRepeatDelay", &M::moveRepeatDelay_)(
        "moveRepeatRate", &M::moveRepeatRate_);
  }

 private:
  void ProcessNavigation(ui::EventSystem& events);
  void ProcessPointer(ui::EventSystem& events);

  engine::Ref<InputActionAsset> actionsAsset_;
  ActionRef move_, submit_, cancel_, point_, leftClick_, scrollWheel_, middleClick_, rightClick_;
  float moveRepeatDelay_ = 0.5f;
  float moveRepeatRate_ = 0.1f;

  ui::MoveDirection lastMoveDirection_ = ui::MoveDirection::None;
  int consecutiveMoves_ = 0;
  double lastMoveTime_ = 0;
  bool pointerKnown_ = false;
  engine::Vector2 pointerPosition_;
};

}  // namespace inputsys
