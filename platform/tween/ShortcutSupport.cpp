/*
 * Implements the tweens behind rotation, jump and shake shortcuts. Create stores a getter, a
 * setter and the settings, then registers the tween; Startup reads the current value and prepares
 * what depends on it; Apply computes the value for a moment in the loop and passes it to the
 * setter. Start values are therefore those at the start, not at creation.
 */
#include "tween/ShortcutSupport.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace tween {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
Vector3 Snap(Vector3 v, bool snapping) {
  if (snapping) v = Vector3(Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z));
  return v;
}
}  // namespace

TweenPtr RotationTweener::Create(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Vector3 endEuler,
                                 float duration, RotateMode mode) {
  auto t = std::shared_ptr<RotationTweener>(new RotationTweener());
  t->get_ = std::move(get);
  t->set_ = std::move(set);
  t->endEuler_ = endEuler;
  t->mode_ = mode;
  t->SetDuration(std::max(0.0f, duration));
  t->Register();
  return t;
}

TweenPtr RotationTweener::CreateQuaternion(std::function<Quaternion()> get, std::function<void(Quaternion)> set,
                                           Quaternion end, float duration) {
  auto t = std::shared_ptr<RotationTweener>(new RotationTweener());
  t->get_ = std::move(get);
  t->set_ = std::move(set);
  t->endQ_ = end;
  t->quaternion_ = true;
  t->SetDuration(std::max(0.0f, duration));
  t->Register();
  return t;
}

void RotationTweener::Startup() {
  startQ_ = get_();
  startEuler_ = startQ_.eulerAngles();
  if (quaternion_) {
    // The end is overwritten in place, so this relies on Startup running once; a second run would
    // add the start again.
    if (isRelative()) endQ_ = startQ_ * endQ_;
    return;
  }
  switch (mode_) {
    case RotateMode::Fast: {
      const Vector3 end = isRelative() ? startEuler_ + endEuler_ : endEuler_;
      // The shortest way on each axis.
      change_ = Vector3(Mathf::DeltaAngle(startEuler_.x, end.x), Mathf::DeltaAngle(startEuler_.y, end.y),
                        Mathf::DeltaAngle(startEuler_.z, end.z));
      break;
    }
    case RotateMode::FastBeyond360:
      // Whole turns survive here: from 0 to 720 the change is 720, where Fast would give 0.
      change_ = isRelative() ? endEuler_ : endEuler_ - startEuler_;
      break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      // The angles are always an addition to the start, whether or not the tween is relative.
      change_ = endEuler_;
      break;
  }
}

void RotationTweener::Apply(float lp, int loopIndex, bool backwards) {
  float e = EasedAt(backwards ? duration() - lp : lp);
  // Each finished loop adds one full change: halfway through the loop with index 2, a linear ease
  // gives 2.5. This is why the interpolation must be unclamped.
  if (loopType() == LoopType::Incremental) e += static_cast<float>(loopIndex);
  if (quaternion_) {
    set_(Quaternion::SlerpUnclamped(startQ_, endQ_, e));
    return;
  }
  switch (mode_) {
    case RotateMode::Fast:
    case RotateMode::FastBeyond360:
      set_(Quaternion::Euler(startEuler_ + change_ * e));
      break;
    case RotateMode::WorldAxisAdd:
      // The factor order picks the axes: the added turn on the left acts about the outer axes, on
      // the right, as below, about the object's own.
      set_(Quaternion::Euler(change_ * e) * startQ_);
      break;
    case RotateMode::LocalAxisAdd:
      set_(startQ_ * Quaternion::Euler(change_ * e));
      break;
  }
}

TweenPtr JumpTweener::Create(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                             float jumpPower, int numJumps, float duration, bool snapping) {
  auto t = std::shared_ptr<JumpTweener>(new JumpTweener());
  t->get_ = std::move(get);
  t->set_ = std::move(set);
  t->end_ = end;
  t->power_ = jumpPower;
  t->jumps_ = std::max(1, numJumps);
  t->snapping_ = snapping;
  t->SetDuration(std::max(0.0f, duration));
  t->Register();
  return t;
}

void JumpTweener::Startup() {
  start_ = get_();
  if (isRelative()) end_ = start_ + end_;
}

void JumpTweener::Apply(float lp, int, bool backwards) {
  const float p = backwards ? duration() - lp : lp;
  const float e = EasedAt(p);
  Vector3 v = Vector3::LerpUnclamped(start_, end_, e);
  // Hops follow plain time while the path follows the ease, so they all last equally long. With 2
  // jumps in 1 second, time 0.25 gives f = 0.5, the top of the first hop.
  const float f = duration() > 0 ? p / duration() * static_cast<float>(jumps_) : static_cast<float>(jumps_);
  const float hop = f - std::floor(f);
  // 4h(1 - h) is 0 at both ends of a hop and 1 in its middle, so jumpPower is the peak height. At
  // the end f is whole, hop is 0 and the value lands on the path.
  v.y += power_ * 4.0f * hop * (1.0f - hop);
  set_(Snap(v, snapping_));
}

TweenPtr ShakeTweener::Create(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
                              Vector3 strength, int vibrato, bool snapping, bool fadeOut) {
  auto t = std::shared_ptr<ShakeTweener>(new ShakeTweener());
  t->get_ = std::move(get);
  t->set_ = std::move(set);
  t->strength_ = strength;
  t->vibrato_ = std::max(1, vibrato);
  t->snapping_ = snapping;
  t->fadeOut_ = fadeOut;
  t->SetDuration(std::max(0.0f, duration));
  t->SetEase(Ease::Linear);
  t->Register();
  return t;
}

void ShakeTweener::Startup() {
  start_ = get_();
  // vibrato counts segments per second: 10 over 0.5 seconds gives n = 5, which makes 6 points. At
  // least 2 segments leave room for one random point.
  const int n = std::max(2, static_cast<int>(std::lround(vibrato_ * duration())));
  points_.assign(1, Vector3::zero());
  for (int i = 1; i < n; ++i) {
    // For n = 5 the random points shrink to 0.8, 0.6, 0.4 and 0.2 of the strength.
    const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
    const Vector3 r = engine::Random::insideUnitSphere();
    points_.push_back(Vector3(r.x * strength_.x, r.y * strength_.y, r.z * strength_.z) * fade);
  }
  // The offsets begin and end at zero, so the shake leaves from the start value and returns to it.
  points_.push_back(Vector3::zero());
}

void ShakeTweener::Apply(float lp, int, bool) {
  const float u = duration() > 0 ? EasedAt(lp) : 1.0f;
  const float x = u * static_cast<float>(points_.size() - 1);
  // The cap keeps i + 1 inside the list: with 6 points and x = 5, i is 4 and the fraction 1, which
  // yields the last point. A negative x is raised to 0 because converting it to size_t is
  // undefined.
  const size_t i = std::min(points_.size() - 2, static_cast<size_t>(std::max(0.0f, x)));
  const Vector3 off = Vector3::LerpUnclamped(points_[i], points_[i + 1], x - static_cast<float>(i));
  set_(Snap(start_ + off, snapping_));
}

}  // namespace tween
