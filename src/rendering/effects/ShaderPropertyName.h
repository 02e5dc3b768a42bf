#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// Shader properties an effect component can drive. Each member stands for the shader property of
// the same name with the shaders' leading underscore ("_TintColor" for TintColor).
enum class ShaderPropertyName : int32_t {
    TintColor = 0,
    Color = 1,
    EmissionColor = 2,
    MainColor = 3,
    CoreColor = 4,
    Cutout = 5,
    Distortion = 6,
    InvFade = 7,
    FresnelPower = 8,
    EmissionIntensity = 9,
    AlphaPower = 10,
};

// The shader property name of a member; a value outside the members gives its number, as the
// engine's enumeration-to-name conversion does.
std::string ToString(ShaderPropertyName name);

}  // namespace orvane
