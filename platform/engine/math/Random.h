#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's one random source: an xorshift128 generator behind every draw, so a seeded run
// repeats. Until InitState is called the state is that of seed 0. Main thread only: it is not
// guarded.
class Random {
public:
    // The generator's full state; save and restore it to replay a sequence.
    struct State {
        int32_t s0 = 0;
        int32_t s1 = 0;
        int32_t s2 = 0;
        int32_t s3 = 0;
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    static void InitState(int32_t seed);
    static State state();
    static void set_state(State value);

    // In [0, 1], both ends included.
    static float value();
    // In [min, max), min when min >= max.
    static int32_t Range(int32_t min, int32_t max);
    // In [min, max], both ends included (also when max < min).
    static float Range(float min, float max);

    // Uniform in the unit disc / ball, on the unit sphere.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // A random rotation, not uniformly distributed; rotationUniform is uniform.
    static Quaternion rotation();
    static Quaternion rotationUniform();

    // Hue, saturation, value and alpha each drawn between their bounds (default 0..1, alpha 1).
    static Color ColorHSV();
    static Color ColorHSV(float hueMin, float hueMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                          float valueMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                          float valueMax, float alphaMin, float alphaMax);

private:
    static uint32_t NextUInt();
};

}  // namespace engine
