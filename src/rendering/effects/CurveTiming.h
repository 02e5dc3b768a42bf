#pragma once

namespace orvane::effect_timing {

// Curve time of `elapsed` seconds into an animation of `duration` seconds. An animation of no length
// is over at once: it shows its end value instead of dividing by zero.
inline float CurveTime(float elapsed, float duration) { return duration > 0.0f ? elapsed / duration : 1.0f; }

}  // namespace orvane::effect_timing
