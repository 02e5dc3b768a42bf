/*
 * Converts elapsed time into an eased fraction by dividing it by the duration and putting the
 * result, x, through the chosen curve. Most InOut curves double x to h, use the In shape while h
 * is below 1 and a shifted Out shape after that, each scaled to half the height. No state is kept
 * and nothing is clamped, so the back and elastic curves can leave the range 0 to 1.
 */
#include "tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = kPi * 2.0f;

// x is time / duration in [0, 1] below.
float OutBounce(float x) {
  // Four parabolas that meet at height 1. Since n is k squared, the first reaches 1 at x = 1/k;
  // the others dip to 0.75, 0.9375 and 0.984375 at their centres. For x = 0.5 the second applies:
  // x becomes about -0.0455 and the result is 0.765625.
  constexpr float n = 7.5625f, k = 2.75f;
  if (x < 1.0f / k) return n * x * x;
  if (x < 2.0f / k) {
    x -= 1.5f / k;
    return n * x * x + 0.75f;
  }
  if (x < 2.5f / k) {
    x -= 2.25f / k;
    return n * x * x + 0.9375f;
  }
  x -= 2.625f / k;
  return n * x * x + 0.984375f;
}
// OutBounce mirrored in both time and value: at 0.5 it gives 1 - 0.765625 = 0.234375.
float InBounce(float x) { return 1.0f - OutBounce(1.0f - x); }

// The elastic ease's phase shift; an amplitude below 1 becomes 1.
float ElasticShift(float& a, float p) {
  // asin needs 1/a to be at most 1. The amplitude is changed through the reference, so the caller
  // scales its wave with the same value that the shift was made for.
  if (a < 1.0f) {
    a = 1.0f;
    return p / 4.0f;
  }
  // Chosen so that a * sin(shift * 2pi / p) is 1, which makes the wave meet the curve's resting
  // end exactly. With a = 1.70158 the shift is about a tenth of p.
  return p / kTwoPi * std::asin(1.0f / a);
}

}  // namespace

float EaseManager::Evaluate(Ease ease, float t, float d, float s, float p) {
  // A tween without length is at its end at once; this also avoids dividing by zero.
  if (d <= 0.0f) return 1.0f;
  const float x = t / d;
  switch (ease) {
    case Ease::Linear:
      return x;
    case Ease::InSine:
      return 1.0f - std::cos(x * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(x * kPi * 0.5f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * x) - 1.0f);
    case Ease::InQuad:
      return x * x;
    case Ease::Unset:
    case Ease::OutQuad:
      return -x * (x - 2.0f);
    case Ease::InOutQuad: {
      const float h = x * 2.0f;
      if (h < 1.0f) return 0.5f * h * h;
      // For x = 0.75, h is 1.5 and u is 0.5, giving 0.875. At h = 1 both halves give 0.5, so they
      // join without a jump.
      const float u = h - 1.0f;
      return -0.5f * (u * (u - 2.0f) - 1.0f);
    }
    case Ease::InCubic:
      return x * x * x;
    case Ease::OutCubic: {
      const float u = x - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      const float h = x * 2.0f;
      if (h < 1.0f) return 0.5f * h * h * h;
      const float u = h - 2.0f;
      return 0.5f * (u * u * u + 2.0f);
    }
    case Ease::InQuart:
      return x * x * x * x;
    case Ease::OutQuart: {
      // u runs from -1 to 0 and an even power drops its sign, hence the outer minus that the cubic
      // and quintic forms do without.
      const float u = x - 1.0f;
      return -(u * u * u * u - 1.0f);
    }
    case Ease::InOutQuart: {
      const float h = x * 2.0f;
      if (h < 1.0f) return 0.5f * h * h * h * h;
      const float u = h - 2.0f;
      return -0.5f * (u * u * u * u - 2.0f);
    }
    case Ease::InQuint:
      return x * x * x * x * x;
    case Ease::OutQuint: {
      const float u = x - 1.0f;
      return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
      const float h = x * 2.0f;
      if (h < 1.0f) return 0.5f * h * h * h * h * h;
      const float u = h - 2.0f;
      return 0.5f * (u * u * u * u * u + 2.0f);
    }
    case Ease::InExpo:
      // The power alone would give 2^-10, about 0.001, at the start; the test makes it exactly 0.
      // OutExpo does the same at its end.
      return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f));
    case Ease::OutExpo:
      return t == d ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * x);
    case Ease::InOutExpo: {
      if (t == 0.0f) return 0.0f;
      if (t == d) return 1.0f;
      const float h = x * 2.0f;
      if (h < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (h - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (h - 1.0f)));
    }
    case Ease::InCirc:
      // Needs x within -1 to 1; beyond that the root is of a negative number and gives NaN.
      return -(std::sqrt(1.0f - x * x) - 1.0f);
    case Ease::OutCirc: {
      const float u = x - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
      const float h = x * 2.0f;
      if (h < 1.0f) return -0.5f * (std::sqrt(1.0f - h * h) - 1.0f);
      const float u = h - 2.0f;
      return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InElastic: {
      if (t == 0.0f) return 0.0f;
      if (x == 1.0f) return 1.0f;
      // The period is in the same unit as the duration, so the default for d = 2 is 0.6.
      if (p == 0.0f) p = d * 0.3f;
      const float shift = ElasticShift(s, p);
      const float u = x - 1.0f;
      return -(s * std::pow(2.0f, 10.0f * u) * std::sin((u * d - shift) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      if (t == 0.0f) return 0.0f;
      if (x == 1.0f) return 1.0f;
      if (p == 0.0f) p = d * 0.3f;
      const float shift = ElasticShift(s, p);
      return s * std::pow(2.0f, -10.0f * x) * std::sin((x * d - shift) * kTwoPi / p) + 1.0f;
    }
    case Ease::InOutElastic: {
      if (t == 0.0f) return 0.0f;
      const float h = x * 2.0f;
      if (h == 2.0f) return 1.0f;
      // The default is one and a half times longer here: 0.9 for d = 2.
      if (p == 0.0f) p = d * (0.3f * 1.5f);
      const float shift = ElasticShift(s, p);
      const float u = h - 1.0f;
      if (u < 0.0f) return -0.5f * (s * std::pow(2.0f, 10.0f * u) * std::sin((u * d - shift) * kTwoPi / p));
      return s * std::pow(2.0f, -10.0f * u) * std::sin((u * d - shift) * kTwoPi / p) * 0.5f + 1.0f;
    }
    case Ease::InBack:
      // Negative until x passes s / (s + 1), about 0.63 for the default s; at x = 0.5 it is about
      // -0.088.
      return x * x * ((s + 1.0f) * x - s);
    case Ease::OutBack: {
      const float u = x - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
      // Both halves use the enlarged overshoot: 1.70158 becomes about 2.595, and x = 0.25 gives
      // about -0.1.
      const float k = s * 1.525f;
      const float h = x * 2.0f;
      if (h < 1.0f) return 0.5f * (h * h * ((k + 1.0f) * h - k));
      const float u = h - 2.0f;
      return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::InBounce:
      return InBounce(x);
    case Ease::OutBounce:
      return OutBounce(x);
    case Ease::InOutBounce:
      if (x < 0.5f) return InBounce(x * 2.0f) * 0.5f;
      return OutBounce(x * 2.0f - 1.0f) * 0.5f + 0.5f;
  }
  // Reached only by a value that is none of the named eases; it is treated as linear.
  return x;
}

}  // namespace tween
