/*
 * Drives one interactive rebinding from Start to a single ending. Start records the magnitude of
 * the value-bearing controls, OnUpdate compares later magnitudes with that record and remembers
 * the strongest match, and Complete or Cancel ends the run through Finish before calling back. The
 * With and On setters only store options and return the same object for chaining. The object must
 * be owned by a shared_ptr, because starting and finishing call shared_from_this.
 */
#include "inputsys/RebindingOperation.h"

#include <algorithm>
#include <stdexcept>

#include "inputsys/InputAction.h"
#include "inputsys/InputControl.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/InputDevice.h"
#include "inputsys/InputSystem.h"

namespace inputsys {

RebindingOperation::~RebindingOperation() = default;

RebindingOperation& RebindingOperation::WithAction(InputAction* action) {
  action_ = action;
  return *this;
}
RebindingOperation& RebindingOperation::WithTargetBinding(int bindingIndex) {
  bindingIndex_ = bindingIndex;
  return *this;
}
RebindingOperation& RebindingOperation::WithExpectedControlType(std::string layout) {
  expectedType_ = std::move(layout);
  return *this;
}
RebindingOperation& RebindingOperation::WithControlsExcluding(std::string path) {
  excluding_.push_back(std::move(path));
  return *this;
}
RebindingOperation& RebindingOperation::WithCancelingThrough(std::string path) {
  canceling_.push_back(std::move(path));
  return *this;
}
RebindingOperation& RebindingOperation::WithMagnitudeHavingToBeGreaterThan(float magnitude) {
  threshold_ = magnitude;
  return *this;
}
RebindingOperation& RebindingOperation::OnMatchWaitForAnother(float seconds) {
  waitSeconds_ = seconds;
  return *this;
}
RebindingOperation& RebindingOperation::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}
RebindingOperation& RebindingOperation::OnCancel(Callback callback) {
  onCancel_ = std::move(callback);
  return *this;
}

// Calling it during a run changes nothing. After a completed or canceled run it clears the old
// result and can run again, but not after Dispose.
RebindingOperation& RebindingOperation::Start() {
  if (started_) return *this;
  if (!action_) throw std::logic_error("a rebinding needs an action");
  if (action_->enabled()) throw std::logic_error("cannot rebind action " + action_->ToString() + " while it is enabled");
  if (disposed_) throw std::logic_error("the rebinding operation was disposed");
  started_ = true;
  completed_ = canceled_ = false;
  selected_ = nullptr;
  selectedMagnitude_ = 0;
  candidates_.clear();
  baseline_.clear();
  // Controls of devices added after this point have no baseline entry, so this run cannot select
  // them.
  for (InputDevice* d : InputSystem::devices())
    for (InputControl* c : d->allControls())
      if (c->hasValue()) baseline_.emplace_back(c, c->EvaluateMagnitude());
  InputSystem::OperationRunning(shared_from_this(), true);
  return *this;
}

bool RebindingOperation::Eligible(const InputControl* c) const {
  if (!c->hasValue() || c->noisy() || c->synthetic()) return false;
  // Axes of a stick or D-pad are reached through their direction buttons.
  if (c->parent() && dynamic_cast<const Vector2Control*>(c->parent())) {
    const std::string& n = c->name();
    if (n == "x" || n == "y") return false;
  }
  // An empty expected type accepts a control of any layout.
  if (!expectedType_.empty() && !InputControlPath::ControlIsOfLayout(c, expectedType_)) return false;
  for (const std::string& p : excluding_)
    if (InputControlPath::Matches(p, c)) return false;
  return true;
}

// Cancellation is checked first, so a canceling control wins over a match seen in the same update.
void RebindingOperation::OnUpdate() {
  if (!started_ || completed_ || canceled_) return;
  for (const std::string& p : canceling_)
    for (InputControl* c : InputSystem::FindControls(p))
      if (c->IsPressed()) {
        Cancel();
        return;
      }

  for (const auto& [c, before] : baseline_) {
    if (!c->device()->added() || !Eligible(c)) continue;
    const float m = c->EvaluateMagnitude();
    // The magnitude must go from below the threshold at Start to at least the threshold now. With
    // 0.2, a control at 0.0 then 0.2 matches, while one already at 0.5 is passed over.
    if (m < threshold_ || before >= threshold_) continue;
    if (std::find(candidates_.begin(), candidates_.end(), c) == candidates_.end()) candidates_.push_back(c);
    // Only a strictly stronger control replaces the selection and restarts the wait; a tie keeps
    // the earlier one. With a wait of 0.5, magnitudes of 0.3 at time 1.0 and 0.6 at 1.2 complete
    // from 1.7 on, even if the control is released meanwhile.
    if (m > selectedMagnitude_) {
      selected_ = c;
      selectedMagnitude_ = m;
      matchTime_ = InputSystem::currentTime();
    }
  }
  if (!selected_) return;
  if (waitSeconds_ > 0 && InputSystem::currentTime() - matchTime_ < waitSeconds_) return;
  Complete();
}

void RebindingOperation::Complete() {
  completed_ = true;
  // An unset index (-1) means binding 0. An index past the end still completes, but applies no
  // override.
  const int target = bindingIndex_ >= 0 ? bindingIndex_ : 0;
  if (action_ && target < static_cast<int>(action_->bindings().size()))
    action_->ApplyBindingOverride(target, InputControlPath::ToBindingPath(selected_));
  // Finish makes the input system let go of the operation, so this reference keeps it alive
  // through the callback.
  auto self = shared_from_this();
  Finish();
  // The copy lets the callback call Dispose, which empties onComplete_, without destroying the
  // function being run.
  const Callback cb = onComplete_;
  if (cb) cb(*this);
}

void RebindingOperation::Cancel() {
  if (!started_ || completed_ || canceled_) return;
  canceled_ = true;
  auto self = shared_from_this();
  Finish();
  const Callback cb = onCancel_;
  if (cb) cb(*this);
}

// Empties baseline_, so it must not be called while OnUpdate loops over it. The selection and
// candidates stay readable for the callbacks.
void RebindingOperation::Finish() {
  started_ = false;
  baseline_.clear();
  InputSystem::OperationRunning(shared_from_this(), false);
}

// Ends a running operation as canceled without calling OnCancel.
void RebindingOperation::Dispose() {
  if (started_) {
    canceled_ = true;
    Finish();
  }
  disposed_ = true;
  onComplete_ = nullptr;
  onCancel_ = nullptr;
}

}  // namespace inputsys
