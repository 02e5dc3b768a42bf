#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// The blit chain of the screen material pass.
enum class ScreenMaterialMode : int32_t { SinglePass = 0, ChainedPasses = 1, FinalPassOnly = 2, FullChain = 3 };

// The extra pair of passes of the full chain, run only while Amount > 0.
class ScreenMaterialExtraSettings {
public:
    float Amount = 0.0f;
    float Spread = 0.0f;

    static void DescribeFields(engine::Fields<ScreenMaterialExtraSettings>& f) {
        f("Amount", &ScreenMaterialExtraSettings::Amount)("Spread", &ScreenMaterialExtraSettings::Spread);
    }
};

// What the screen material feature hands its material each frame, and how it blits.
class ScreenMaterialSettings {
public:
    int32_t Downsample = 1;  // divisor of the temporary targets' size; below 1 counts as 1
    ScreenMaterialMode Mode = ScreenMaterialMode::SinglePass;
    float ValueA = 1.0f;
    float ValueB = 0.0f;
    float ValueC = 24.0f;
    float ValueD = 0.0f;
    float ValueE = 75.0f;
    float ValueF = 250.0f;
    engine::Color Tint{1.0f, 1.0f, 1.0f, 1.0f};
    float ValueG = 0.15f;
    float ValueH = 0.8f;
    float ValueI = 1.0f;
    float ValueJ = 3.0f;
    engine::Ref<engine::Texture> Texture;
    float ValueK = 5.0f;  // the material receives 1 / ValueK
    float ValueL = 0.2f;
    engine::Vector3 Vector{1.0f, -1.0f, 0.0f};
    ScreenMaterialExtraSettings Extra;
    int32_t PassEvent = 600;  // after post-processing

    static void DescribeFields(engine::Fields<ScreenMaterialSettings>& f) {
        using C = ScreenMaterialSettings;
        f("Downsample", &C::Downsample)("Mode", &C::Mode)("ValueA", &C::ValueA)("ValueB", &C::ValueB)(
            "ValueC", &C::ValueC)("ValueD", &C::ValueD)("ValueE", &C::ValueE)("ValueF", &C::ValueF)("Tint", &C::Tint)(
            "ValueG", &C::ValueG)("ValueH", &C::ValueH)("ValueI", &C::ValueI)("ValueJ", &C::ValueJ)(
            "Texture", &C::Texture)("ValueK", &C::ValueK)("ValueL", &C::ValueL)("Vector", &C::Vector)(
            "Extra", &C::Extra)("PassEvent", &C::PassEvent);
    }
};

}  // namespace orvane
