/*
 * Builds tweens over a transform's position, rotation and scale from pairs of read and write
 * lambdas that hold an engine::Ref to it. Whole-vector tweens go through detail::Make, which also
 * binds them to the transform. Single-axis tweens share Axis, while rotations, jumps and shakes
 * are created first and then tied to the transform by Bound. Every path calls RefOf before it
 * creates anything, so a null transform throws before a tween exists.
 */
#include "tween/ShortcutsTransform.h"

#include "engine/math/Mathf.h"

namespace tween {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The rotation, jump and shake shortcuts rely on this null check, because detail::Bind makes none
// of its own.
engine::Ref<Transform> RefOf(Transform* t) {
  if (!t) throw engine::NullReferenceException();
  return engine::Ref<Transform>(t);
}

float SnapF(float v, bool snapping) { return snapping ? engine::Mathf::Round(v) : v; }

// Tweens one component (0 is x, 1 is y, 2 is z) as a float, using get and set to move the whole
// vector in and out of the transform.
template <class Get, class Set>
TweenerPtr<float> Axis(Transform* t, int axis, float end, float duration, bool snapping, Get get, Set set) {
  auto r = RefOf(t);
  return detail::Make<float>(
      t, [r, axis, get] { return get(*r)[axis]; },
      [r, axis, get, set, snapping](float v) {
        // The vector is read again at each write, so the other two components keep whatever else
        // has changed them; a DOMoveX and a DOMoveY can therefore run together on one transform.
        Vector3 p = get(*r);
        // Only the written value is rounded, not the tween's own: with (1, 2, 3), axis 1 and v =
        // 4.6, snapping writes (1, 5, 3).
        p[axis] = SnapF(v, snapping);
        set(*r, p);
      },
      end, duration);
}

// Axis writes back the vector it has read, so a getter must be paired with the setter of the same
// property; mixing world and local would shift the two untouched components.
Vector3 Pos(const Transform& t) { return t.position(); }
void SetPos(Transform& t, const Vector3& v) { t.set_position(v); }
Vector3 LocalPos(const Transform& t) { return t.localPosition(); }
void SetLocalPos(Transform& t, const Vector3& v) { t.set_localPosition(v); }
Vector3 Scale(const Transform& t) { return t.localScale(); }
void SetScale(Transform& t, const Vector3& v) { t.set_localScale(v); }

}  // namespace

// Writes all three components at each update, so it competes with a single-axis move of the same
// transform.
TweenerPtr<Vector3> DOMove(Transform* t, Vector3 end, float duration, bool snapping) {
  auto r = RefOf(t);
  auto tw = detail::Make<Vector3>(t, [r] { return r->position(); }, [r](Vector3 v) { r->set_position(v); }, end, duration);
  // Here the tweener does the snapping, whereas Axis rounds in its setter.
  tw->SetSnapping(snapping);
  return tw;
}
TweenerPtr<float> DOMoveX(Transform* t, float end, float d, bool s) { return Axis(t, 0, end, d, s, Pos, SetPos); }
TweenerPtr<float> DOMoveY(Transform* t, float end, float d, bool s) { return Axis(t, 1, end, d, s, Pos, SetPos); }
TweenerPtr<float> DOMoveZ(Transform* t, float end, float d, bool s) { return Axis(t, 2, end, d, s, Pos, SetPos); }

TweenerPtr<Vector3> DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
  auto r = RefOf(t);
  auto tw = detail::Make<Vector3>(
      t, [r] { return r->localPosition(); }, [r](Vector3 v) { r->set_localPosition(v); }, end, duration);
  tw->SetSnapping(snapping);
  return tw;
}
TweenerPtr<float> DOLocalMoveX(Transform* t, float end, float d, bool s) {
  return Axis(t, 0, end, d, s, LocalPos, SetLocalPos);
}
TweenerPtr<float> DOLocalMoveY(Transform* t, float end, float d, bool s) {
  return Axis(t, 1, end, d, s, LocalPos, SetLocalPos);
}
TweenerPtr<float> DOLocalMoveZ(Transform* t, float end, float d, bool s) {
  return Axis(t, 2, end, d, s, LocalPos, SetLocalPos);
}

namespace {
// The special tweeners' Create functions take no target, so without this step kill, pause and play
// by target would not find them.
TweenPtr Bound(Transform* t, TweenPtr tw) {
  detail::Bind(*tw, t);
  return tw;
}
}  // namespace

TweenPtr DORotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
  auto r = RefOf(t);
  return Bound(t, RotationTweener::Create([r] { return r->rotation(); }, [r](Quaternion q) { r->set_rotation(q); },
                                          end, duration, mode));
}
// Takes no RotateMode, since a quaternion end is reached by the shortest way.
TweenPtr DORotateQuaternion(Transform* t, Quaternion end, float duration) {
  auto r = RefOf(t);
  return Bound(t, RotationTweener::CreateQuaternion([r] { return r->rotation(); },
                                                    [r](Quaternion q) { r->set_rotation(q); }, end, duration));
}
// The same as DORotate, but it reads and writes the rotation relative to the parent.
TweenPtr DOLocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
  auto r = RefOf(t);
  return Bound(t, RotationTweener::Create([r] { return r->localRotation(); },
                                          [r](Quaternion q) { r->set_localRotation(q); }, end, duration, mode));
}
TweenPtr DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
  auto r = RefOf(t);
  return Bound(t, RotationTweener::CreateQuaternion([r] { return r->localRotation(); },
                                                    [r](Quaternion q) { r->set_localRotation(q); }, end, duration));
}

TweenerPtr<Vector3> DOScale(Transform* t, Vector3 end, float duration) {
  auto r = RefOf(t);
  return detail::Make<Vector3>(t, [r] { return r->localScale(); }, [r](Vector3 v) { r->set_localScale(v); }, end,
                               duration);
}
// The end is a scale, not a factor: 2 takes (1, 2, 3) to (2, 2, 2), not to (2, 4, 6).
TweenerPtr<Vector3> DOScale(Transform* t, float end, float duration) {
  return DOScale(t, Vector3(end, end, end), duration);
}
// The scale shortcuts offer no snapping, hence the fixed false.
TweenerPtr<float> DOScaleX(Transform* t, float end, float d) { return Axis(t, 0, end, d, false, Scale, SetScale); }
TweenerPtr<float> DOScaleY(Transform* t, float end, float d) { return Axis(t, 1, end, d, false, Scale, SetScale); }
TweenerPtr<float> DOScaleZ(Transform* t, float end, float d) { return Axis(t, 2, end, d, false, Scale, SetScale); }

TweenPtr DOJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping) {
  auto r = RefOf(t);
  return Bound(t, JumpTweener::Create([r] { return r->position(); }, [r](Vector3 v) { r->set_position(v); }, end, power,
                                      jumps, duration, snapping));
}
TweenPtr DOLocalJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping) {
  auto r = RefOf(t);
  return Bound(t, JumpTweener::Create([r] { return r->localPosition(); },
                                      [r](Vector3 v) { r->set_localPosition(v); }, end, power, jumps, duration,
                                      snapping));
}

// Spreads one strength over the axes, so 0.5 becomes (0.5, 0.5, 0.5).
TweenPtr DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut, ShakeRandomnessMode randomnessMode) {
  return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut,
                         randomnessMode);
}
// Both randomness parameters are unnamed because nothing reads them. The shake works on the local
// position, so a moving parent carries it along.
TweenPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float, bool snapping,
                         bool fadeOut, ShakeRandomnessMode) {
  auto r = RefOf(t);
  return Bound(t, ShakeTweener::Create([r] { return r->localPosition(); },
                                       [r](Vector3 v) { r->set_localPosition(v); }, duration, strength, vibrato,
                                       snapping, fadeOut));
}

}  // namespace tween
