/*
 * Runs the clock and life cycle that all tweens share, leaving the value itself to Startup and
 * Apply. Advance uses up the delay and passes the new position to Goto, which starts the tween if
 * needed, splits the position into a loop and a place in it, applies the value and fires the
 * callbacks. Reaching the end leads to Finish, which kills an auto-kill tween. Callbacks may kill
 * or restart the tween midway, so active_ is tested again after them and a local shared pointer
 * keeps the object alive.
 */
#include "tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "tween/TweenManager.h"

namespace tween {

// The curve has to go, because EasedAt prefers it to the ease.
TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease == Ease::Unset ? kDefaultEase : ease;
  curve_.reset();
  return Self();
}
TweenPtr Tween::SetEase(const engine::AnimationCurve& curve) {
  curve_ = std::make_shared<const engine::AnimationCurve>(curve);
  return Self();
}
TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  overshoot_ = overshootOrAmplitude;
  period_ = period;
  return SetEase(ease);
}
// Zero becomes 1 and any negative count becomes -1. Changes after the start are ignored, as the
// position and lastLoop_ are already measured against the old count.
TweenPtr Tween::SetLoops(int loops, LoopType loopType) {
  if (!started_) {
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = loopType;
  }
  return Self();
}
TweenPtr Tween::SetDelay(float delay) {
  if (!started_) delay_ = std::max(0.0f, delay);
  return Self();
}
TweenPtr Tween::SetUpdate(bool isIndependentUpdate) {
  unscaled_ = isIndependentUpdate;
  return Self();
}
TweenPtr Tween::SetUpdate(UpdateType updateType, bool isIndependentUpdate) {
  updateType_ = updateType;
  unscaled_ = isIndependentUpdate;
  return Self();
}
TweenPtr Tween::SetRelative(bool isRelative) {
  if (!started_) relative_ = isRelative;
  return Self();
}
TweenPtr Tween::SetTarget(const void* target) {
  target_ = target;
  return Self();
}
TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return Self();
}
TweenPtr Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return Self();
}
TweenPtr Tween::OnStart(Callback fn) {
  onStart_ = std::move(fn);
  return Self();
}
TweenPtr Tween::OnUpdate(Callback fn) {
  onUpdate_ = std::move(fn);
  return Self();
}
TweenPtr Tween::OnStepComplete(Callback fn) {
  onStepComplete_ = std::move(fn);
  return Self();
}
TweenPtr Tween::OnComplete(Callback fn) {
  onComplete_ = std::move(fn);
  return Self();
}
TweenPtr Tween::OnKill(Callback fn) {
  onKill_ = std::move(fn);
  return Self();
}

void Tween::Play() {
  if (active_) playing_ = true;
}
void Tween::Pause() { playing_ = false; }

// An endless tween has no end to go to, so it is left alone. The flag is saved and restored so
// that a suppression already set from outside survives this call.
void Tween::Complete(bool withCallbacks) {
  if (!active_ || complete_ || loops_ < 0) return;
  auto keep = Self();
  const bool before = skipInternalCallbacks_;
  skipInternalCallbacks_ = before || !withCallbacks;
  Goto(Duration(true), true);
  skipInternalCallbacks_ = before;
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  auto keep = Self();  // callbacks may drop the last other reference
  if (complete && !complete_ && loops_ >= 0) {
    Goto(Duration(true), true);
    // Completing an auto-kill tween has already killed it through Finish; going on would run
    // OnKill twice.
    if (!active_) return;
  }
  // Cleared before the callbacks, so a Kill made from one of them returns at once.
  active_ = false;
  playing_ = false;
  OnKilled();
  Invoke(onKill_);
  NotifyEnd();
}

// If the end has already been announced, fn runs immediately instead of waiting for a notice that
// will not come.
void Tween::AddEndListener(Callback fn) {
  if (!active_ || (complete_ && !autoKill_)) {
    Invoke(fn);
    return;
  }
  endListeners_.push_back(std::move(fn));
}

// The list is moved out first, so a listener may add another without disturbing the loop, and each
// runs once.
void Tween::NotifyEnd() {
  auto list = std::move(endListeners_);
  endListeners_.clear();
  for (auto& fn : list) Invoke(fn);
}

// The delay is served again, but Startup is not rerun, so the start values of the first run are
// kept. A tween that has not started yet is not applied, which leaves OnStart until the delay is
// over.
void Tween::Restart() {
  if (!active_) return;
  delayElapsed_ = 0;
  lastLoop_ = 0;
  complete_ = false;
  playing_ = true;
  if (started_) Goto(0, true);
  position_ = 0;
}

void Tween::ManualUpdate(float dt) { Advance(dt); }

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(loops_);
}

// A completed tween needs its own case: with duration 2 and 3 loops, position 6 would wrap to 0
// instead of giving 2. Position 5 gives 1.
float Tween::Elapsed(bool includeLoops) const {
  if (includeLoops || duration_ <= 0) return position_;
  if (complete_) return duration_;
  return position_ - std::floor(position_ / duration_) * duration_;
}

int Tween::CompletedLoops() const { return lastLoop_; }

float Tween::EasedAt(float loopPosition) const {
  if (curve_) {
    // With duration 2, loop position 0.5 and a last key at time 4, the curve is evaluated at 0.25
    // * 4 = 1.
    const float end = curve_->length() > 0 ? (*curve_)[curve_->length() - 1].time : 0.0f;
    const float fraction = duration_ > 0 ? loopPosition / duration_ : 1.0f;
    return curve_->Evaluate(fraction * end);
  }
  return EaseManager::Evaluate(ease_, loopPosition, duration_, overshoot_, period_);
}

// Sharing the liveness record lets the tween check it after the object itself is gone; null ends
// the watch.
void Tween::WatchTarget(const engine::Object* obj) {
  target_ = obj;
  targetLive_ = obj ? obj->liveness() : nullptr;
}

// Self() needs an owning shared_ptr, so this cannot be called from a constructor.
void Tween::Register() { TweenManager::Add(Self()); }

void Tween::Invoke(const Callback& fn) {
  if (!fn) return;
  engine::Player::Guard(fn);
}

void Tween::EnsureStarted() {
  if (started_) return;
  // Set first, so a Goto made from OnStart does not start the tween again.
  started_ = true;
  Startup();
  Invoke(onStart_);
}

void Tween::Advance(float dt) {
  if (!active_ || !playing_) return;
  if (targetLive_ && !targetLive_->alive) {
    Kill(false);
    return;
  }
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    // Time beyond the delay is not lost: delay 0.5 with 0.4 elapsed and dt 0.2 leaves 0.1 to run.
    dt = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  Goto(position_ + dt, true);
}

void Tween::Goto(float pos, bool andPlay) {
  if (!active_) return;
  auto keep = Self();
  if (targetLive_ && !targetLive_->alive) {
    Kill(false);
    return;
  }
  playing_ = andPlay;
  EnsureStarted();
  const bool finite = loops_ >= 0;
  const float full = Duration(true);
  // The tolerance absorbs the rounding of single-precision frame times summed over many frames.
  constexpr float kTolerance = 1e-5f;
  const bool done = finite && (duration_ <= 0 || pos + kTolerance >= full);
  position_ = std::max(0.0f, done ? (duration_ <= 0 ? 0.0f : full) : pos);
  int loopIndex = 0;
  float lp = 0;
  // Handled apart to avoid dividing by zero; a finite tween of no length is done on its first
  // update.
  if (duration_ <= 0) {
    loopIndex = finite ? loops_ - 1 : 0;
  } else if (done) {
    // Dividing at the very end would give the start of a loop that does not exist (6 / 2 = loop 3
    // of 0 to 2), so the last loop is held at its end.
    loopIndex = loops_ - 1;
    lp = duration_;
  } else {
    loopIndex = static_cast<int>(std::floor(position_ / duration_));
    lp = position_ - static_cast<float>(loopIndex) * duration_;
  }
  // Yoyo runs loops 0, 2, 4 forwards and 1, 3, 5 backwards.
  const bool backwards = loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1;
  Apply(lp, loopIndex, backwards);
  Invoke(onUpdate_);
  const int completedNow = done ? loops_ : loopIndex;
  // A long frame may pass several loops, and each gets its own step callback unless one of them
  // kills the tween. Going back does not lower lastLoop_, so loops already counted stay silent.
  while (lastLoop_ < completedNow && active_) {
    ++lastLoop_;
    if (!skipInternalCallbacks_) Invoke(onStepComplete_);
  }
  if (done && active_ && !complete_) Finish();
}

// With auto-kill the end listeners run from Kill, after OnKill; otherwise they are notified here
// and the tween stays active for a Restart.
void Tween::Finish() {
  complete_ = true;
  playing_ = false;
  Invoke(onComplete_);
  if (autoKill_ && active_) Kill(false);
  else
    NotifyEnd();
}

}  // namespace tween
