/*
 * Offers moves, rotations, scalings, jumps and shakes of a transform as single calls that return a
 * tween already set to play. Plain value tweens come back as a typed TweenerPtr, while rotations,
 * jumps and shakes come back as the general TweenPtr. A null transform throws
 * engine::NullReferenceException. Loops, delay and relative mode should be chained on straight
 * away, since a tween ignores them once it has started.
 */
#pragma once
// Shortcut tweens of a transform. Each tween targets the transform (kill, pause and play by target)
// and dies with it.
#include "engine/core/Transform.h"
#include "tween/ShortcutSupport.h"

namespace tween {

// World position; snapping rounds the values written to whole numbers.
TweenerPtr<engine::Vector3> DOMove(engine::Transform* t, engine::Vector3 endValue, float duration, bool snapping = false);
// Drives x alone and leaves y and z as they are at each update, so it can run beside DOMoveY or
// DOMoveZ.
TweenerPtr<float> DOMoveX(engine::Transform* t, float endValue, float duration, bool snapping = false);
TweenerPtr<float> DOMoveY(engine::Transform* t, float endValue, float duration, bool snapping = false);
TweenerPtr<float> DOMoveZ(engine::Transform* t, float endValue, float duration, bool snapping = false);
// The end value is in the parent's space.
TweenerPtr<engine::Vector3> DOLocalMove(engine::Transform* t, engine::Vector3 endValue, float duration,
                                        bool snapping = false);
TweenerPtr<float> DOLocalMoveX(engine::Transform* t, float endValue, float duration, bool snapping = false);
TweenerPtr<float> DOLocalMoveY(engine::Transform* t, float endValue, float duration, bool snapping = false);
TweenerPtr<float> DOLocalMoveZ(engine::Transform* t, float endValue, float duration, bool snapping = false);

// In the axis-add modes endValue is an amount to turn by, not the rotation to end at.
TweenPtr DORotate(engine::Transform* t, engine::Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DORotateQuaternion(engine::Transform* t, engine::Quaternion endValue, float duration);
TweenPtr DOLocalRotate(engine::Transform* t, engine::Vector3 endValue, float duration,
                       RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotateQuaternion(engine::Transform* t, engine::Quaternion endValue, float duration);

TweenerPtr<engine::Vector3> DOScale(engine::Transform* t, engine::Vector3 endValue, float duration);
// Uses endValue for all three axes, whatever proportions the scale had before.
TweenerPtr<engine::Vector3> DOScale(engine::Transform* t, float endValue, float duration);
TweenerPtr<float> DOScaleX(engine::Transform* t, float endValue, float duration);
TweenerPtr<float> DOScaleY(engine::Transform* t, float endValue, float duration);
TweenerPtr<float> DOScaleZ(engine::Transform* t, float endValue, float duration);

// Reaches endValue in numJumps arcs, all within the one duration, so more jumps mean shorter hops.
TweenPtr DOJump(engine::Transform* t, engine::Vector3 endValue, float jumpPower, int numJumps, float duration,
                bool snapping = false);
TweenPtr DOLocalJump(engine::Transform* t, engine::Vector3 endValue, float jumpPower, int numJumps, float duration,
                     bool snapping = false);

// How a shake picks its random directions.
enum class ShakeRandomnessMode { Full = 0, Harmonic = 1 };

// vibrato: shakes per second; randomness and its mode are accepted for the kit's signature and not
// used.
TweenPtr DOShakePosition(engine::Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                         float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                         ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
// Takes a strength for each axis. It has no default here, so a call with only a duration picks the
// float overload.
TweenPtr DOShakePosition(engine::Transform* t, float duration, engine::Vector3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                         ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);

}  // namespace tween
