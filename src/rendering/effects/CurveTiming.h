#pragma once

namespace orvane::effect_timing {

// Curve time of `elapsed` seconds into an animation of `duration` seconds. An animation of no length
// is over at once: it shows its end value instead of dividing by zero.
inline float CurveTime(float elapsed, float duration) { return duration > 0.0f ? elapsed / duration : 1.0f; }

// Once the animation has run its duration: it starts over at `now` when looping, else it stops playing.
inline void EndOrRestart(float elapsed, float duration, bool loop, float now, float& startTime, bool& isPlaying) {
    if (elapsed < duration) return;
    if (loop) startTime = now;
    else isPlaying = false;
}

}  // namespace orvane::effect_timing
