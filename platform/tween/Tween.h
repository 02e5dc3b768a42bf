#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tween/Ease.h"

namespace engine::detail {
struct Liveness;
}
namespace engine {
class Object;
class AnimationCurve;
}

namespace tween {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// Which pass of the frame advances a tween (docs/frame-order.md).
enum class UpdateType : int32_t { Normal = 0, Late = 1, Fixed = 2, Manual = 3 };

// A timed change: waits its delay, then runs its duration (looped as set), applying its value each
// update. Tweens play as soon as they are made and are killed once complete (or when their target
// is destroyed). Settings return the tween so they chain: DOMove(...)->SetEase(...)->OnComplete(...).
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings.
  TweenPtr SetEase(Ease ease);
  TweenPtr SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
  // Eases by a curve: the fraction of the duration, scaled to the curve's last key time, evaluated
  // on the curve (a copy is kept). A later SetEase(Ease) drops the curve.
  TweenPtr SetEase(const engine::AnimationCurve& curve);
  // loops -1 is forever.
  TweenPtr SetLoops(int loops, LoopType loopType = LoopType::Restart);
  TweenPtr SetDelay(float delay);
  // isIndependentUpdate: counts unscaled time.
  TweenPtr SetUpdate(bool isIndependentUpdate);
  TweenPtr SetUpdate(UpdateType updateType, bool isIndependentUpdate = false);
  // The end value is added to the start value (read when the tween starts).
  TweenPtr SetRelative(bool isRelative = true);
  TweenPtr SetTarget(const void* target);
  TweenPtr SetId(std::string id);
  TweenPtr SetAutoKill(bool autoKillOnCompletion = true);
  TweenPtr OnStart(Callback fn);
  TweenPtr OnUpdate(Callback fn);
  TweenPtr OnStepComplete(Callback fn);
  TweenPtr OnComplete(Callback fn);
  TweenPtr OnKill(Callback fn);

  // Control.
  void Play();
  void Pause();
  // Goes to the end (running OnComplete) unless it loops forever; then kills it when it auto-kills.
  void Complete() { Complete(true); }
  // The same; without callbacks the jump fires no step-complete callback and, in a sequence, none
  // of its inserted callbacks nor the step-complete callbacks of its nested tweens. OnUpdate and
  // OnComplete still run (of the tween and of the nested ones), as in the kit.
  void Complete(bool withCallbacks);
  // Ends the tween where it is; with complete, goes to the end first.
  void Kill(bool complete = false);
  void Restart();
  // Advances it by deltaTime seconds (what the frame loop does).
  void ManualUpdate(float deltaTime);

  // State.
  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_; }
  bool IsComplete() const { return complete_; }
  // Time run, without the delay: in the current loop, or of all loops.
  float Elapsed(bool includeLoops = true) const;
  float Duration(bool includeLoops = true) const;
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  int CompletedLoops() const;
  Ease ease() const { return ease_; }
  LoopType loopType() const { return loopType_; }
  UpdateType updateType() const { return updateType_; }
  bool isIndependentUpdate() const { return unscaled_; }
  bool isRelative() const { return relative_; }
  const void* target() const { return target_; }
  const std::string& id() const { return id_; }

  // Ties the tween to an engine object: it is killed once the object is destroyed.
  void WatchObject(const engine::Object* obj) { WatchTarget(obj); }

  // Runs fn once when the tween completes or is killed, after its own callbacks (for awaiting it).
  void AddEndListener(Callback fn);

  // Sets the position (without the delay) across all loops and applies it.
  void Goto(float position, bool andPlay = false);

 protected:
  Tween() = default;
  // Called once when the tween is killed, before OnKill.
  virtual void OnKilled() {}
  // Reads start values (once, when the tween starts).
  virtual void Startup() {}
  // Applies the value at loopPosition in [0, duration] of loop number loopIndex.
  virtual void Apply(float loopPosition, int loopIndex, bool backwards) = 0;
  // The eased fraction at a loop position.
  float EasedAt(float loopPosition) const;
  void SetDuration(float d) { duration_ = d; }
  float duration() const { return duration_; }
  // Ties the tween to an engine object: it is killed once the object is destroyed.
  void WatchTarget(const engine::Object* obj);
  void Register();
  static void Invoke(const Callback& fn);

 private:
  friend class TweenManager;
  friend class Sequence;
  TweenPtr Self() { return shared_from_this(); }
  void Advance(float dt);
  void EnsureStarted();
  void Finish();
  void NotifyEnd();

  float duration_ = 0;
  float delay_ = 0;
  float delayElapsed_ = 0;
  float position_ = 0;  // since the start, across loops
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  float overshoot_ = kDefaultOvershoot;
  float period_ = 0;
  std::shared_ptr<const engine::AnimationCurve> curve_;
  UpdateType updateType_ = UpdateType::Normal;
  bool unscaled_ = false;
  bool relative_ = false;
  bool autoKill_ = true;
  bool active_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool nested_ = false;  // inside a sequence, which drives it
  // While completing without callbacks (the tween or a sequence it is nested in).
  bool skipInternalCallbacks_ = false;
  int lastLoop_ = 0;
  const void* target_ = nullptr;
  std::shared_ptr<engine::detail::Liveness> targetLive_;
  std::string id_;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
  std::vector<Callback> endListeners_;
};

}  // namespace tween
