#pragma once
// Helpers for the shortcut tweens: a tween bound to a target object, and the special tweens
// (rotation, jump, shake) that are not plain value tweens.
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tween/Tweener.h"

namespace tween {

enum class RotateMode : int32_t { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

namespace detail {

// Binds a tween to its target: kill, pause and play by target find it; an engine object that is
// destroyed kills it.
template <class Target>
void Bind(Tween& t, Target* target) {
  if constexpr (std::is_base_of_v<engine::Object, Target>) {
    t.SetTarget(static_cast<const void*>(target));
    t.WatchObject(target);
  } else {
    t.SetTarget(static_cast<const void*>(target));
  }
}

template <class V, class Target>
TweenerPtr<V> Make(Target* target, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  if (!target) throw engine::NullReferenceException();
  auto t = Tweener<V>::Create(std::move(get), std::move(set), end, duration);
  Bind(*t, target);
  return t;
}

}  // namespace detail

// A rotation to Euler angles (or by them, for the axis-add modes).
class RotationTweener final : public Tween {
 public:
  static TweenPtr Create(std::function<engine::Quaternion()> get, std::function<void(engine::Quaternion)> set,
                         engine::Vector3 endEuler, float duration, RotateMode mode);
  // To a rotation by the shortest way.
  static TweenPtr CreateQuaternion(std::function<engine::Quaternion()> get, std::function<void(engine::Quaternion)> set,
                                   engine::Quaternion end, float duration);

 protected:
  void Startup() override;
  void Apply(float lp, int loopIndex, bool backwards) override;

 private:
  RotationTweener() = default;
  std::function<engine::Quaternion()> get_;
  std::function<void(engine::Quaternion)> set_;
  engine::Vector3 endEuler_;
  engine::Quaternion endQ_;
  bool quaternion_ = false;
  RotateMode mode_ = RotateMode::Fast;
  engine::Quaternion startQ_;
  engine::Vector3 startEuler_, change_;
};

// Hops from the start position to the end: the height follows numJumps arcs of jumpPower.
class JumpTweener final : public Tween {
 public:
  static TweenPtr Create(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set,
                         engine::Vector3 end, float jumpPower, int numJumps, float duration, bool snapping);

 protected:
  void Startup() override;
  void Apply(float lp, int loopIndex, bool backwards) override;

 private:
  JumpTweener() = default;
  std::function<engine::Vector3()> get_;
  std::function<void(engine::Vector3)> set_;
  engine::Vector3 start_, end_;
  float power_ = 0;
  int jumps_ = 1;
  bool snapping_ = false;
};

// Shakes a position around where it started (random points from the engine's random source, fading
// out when asked) and comes back to it at the end.
class ShakeTweener final : public Tween {
 public:
  static TweenPtr Create(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set, float duration,
                         engine::Vector3 strength, int vibrato, bool snapping, bool fadeOut);

 protected:
  void Startup() override;
  void Apply(float lp, int loopIndex, bool backwards) override;

 private:
  ShakeTweener() = default;
  std::function<engine::Vector3()> get_;
  std::function<void(engine::Vector3)> set_;
  engine::Vector3 start_, strength_;
  int vibrato_ = 10;
  bool snapping_ = false, fadeOut_ = true;
  std::vector<engine::Vector3> points_;
};

}  // namespace tween
