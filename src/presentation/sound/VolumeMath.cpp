#include "presentation/sound/VolumeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

constexpr int32_t MaxPercent = 150;
constexpr float SilentDecibel = -80.0f;

}  // namespace

float VolumeMath::PercentToDecibel(int32_t percent) {
    const int32_t clamped = std::clamp(percent, 0, MaxPercent);
    if (clamped < 1) return SilentDecibel;
    return std::log10(static_cast<float>(clamped) * 0.01f) * 20.0f;
}

int32_t VolumeMath::DecibelToPercent(float decibel) {
    const float percent = std::pow(10.0f, decibel / 20.0f) * 100.0f;
    // A value read from the mixer may be anything: out-of-range results saturate instead of overflowing.
    const double rounded = std::nearbyint(static_cast<double>(percent));
    if (std::isnan(rounded)) return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

}  // namespace orvane
