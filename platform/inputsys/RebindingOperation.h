#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace inputsys {

class InputAction;
class InputControl;

// An interactive rebinding: after Start, each input update looks for a control that was actuated
// since the start (buttons and axes; noisy and synthetic controls, excluded paths and controls of
// the wrong type are passed over). The first match completes it, or, with OnMatchWaitForAnother,
// the best match once that much real time has passed without a better one. Completion applies the
// control's path as an override of the target binding and calls OnComplete; a canceling control
// or Cancel calls OnCancel. The input system holds a started operation until it ends.
class RebindingOperation : public std::enable_shared_from_this<RebindingOperation> {
 public:
  using Callback = std::function<void(RebindingOperation&)>;
  static constexpr float kDefaultMagnitudeThreshold = 0.2f;

  RebindingOperation() = default;
  ~RebindingOperation();

  RebindingOperation& WithAction(InputAction* action);
  RebindingOperation& WithTargetBinding(int bindingIndex);
  RebindingOperation& WithExpectedControlType(std::string layout);
  RebindingOperation& WithControlsExcluding(std::string path);
  RebindingOperation& WithCancelingThrough(std::string path);
  RebindingOperation& WithMagnitudeHavingToBeGreaterThan(float magnitude);
  RebindingOperation& OnMatchWaitForAnother(float seconds);
  RebindingOperation& OnComplete(Callback callback);
  RebindingOperation& OnCancel(Callback callback);
  // Throws std::logic_error without an action, or while the action is enabled.
  RebindingOperation& Start();
  void Cancel();
  void Dispose();

  InputAction* action() const { return action_; }
  int bindingIndex() const { return bindingIndex_; }
  bool started() const { return started_; }
  bool completed() const { return completed_; }
  bool canceled() const { return canceled_; }
  InputControl* selectedControl() const { return selected_; }
  const std::vector<InputControl*>& candidates() const { return candidates_; }
  const std::string& expectedControlType() const { return expectedType_; }

 private:
  friend class InputSystem;
  void OnUpdate();
  void Complete();
  void Finish();
  bool Eligible(const InputControl* c) const;

  InputAction* action_ = nullptr;
  int bindingIndex_ = -1;
  std::string expectedType_;
  std::vector<std::string> excluding_;
  std::vector<std::string> canceling_;
  float threshold_ = kDefaultMagnitudeThreshold;
  float waitSeconds_ = 0.0f;
  Callback onComplete_;
  Callback onCancel_;
  bool started_ = false;
  bool completed_ = false;
  bool canceled_ = false;
  bool disposed_ = false;
  InputControl* selected_ = nullptr;
  float selectedMagnitude_ = 0.0f;
  double matchTime_ = 0;
  std::vector<InputControl*> candidates_;
  std::vector<std::pair<InputControl*, float>> baseline_;
};

}  // namespace inputsys
