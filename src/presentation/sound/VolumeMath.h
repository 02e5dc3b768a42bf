#pragma once

#include <cstdint>

namespace orvane {

// The mapping between the volume percentages the game shows and stores (100 = unchanged level) and
// the decibels of the mixer's parameters, in single precision.
class VolumeMath {
public:
    // The percentage clamped to 0..150; 0 gives -80 dB, any other 20 * log10(percent * 0.01).
    static float PercentToDecibel(int32_t percent);
    // 10 ^ (decibel / 20) * 100, rounded to the nearest integer, halves to even.
    static int32_t DecibelToPercent(float decibel);
};

}  // namespace orvane
