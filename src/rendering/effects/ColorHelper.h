#pragma once

#include "rendering/effects/HsbColor.h"

#include "engine/math/Color.h"

#include <array>
#include <string_view>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace orvane {

// Recolours effects to another hue while keeping their brightness, saturation and transparency.
class ColorHelper {
public:
    // The colour properties recoloured on materials. Entries 0 and 1 are the primary and the
    // fallback tint; entries 0, 1 and 6 are the ones an effect fades.
    static constexpr std::array<std::string_view, 8> ColorPropertyNames = {
        "_TintColor", "_Color", "_EmissionColor", "_MainColor", "_CoreColor", "_RimColor", "_BaseColor", "_ReflectColor",
    };
    // Appended to the name of a material copied for recolouring.
    static constexpr std::string_view InstanceNameSuffix = " (Instance)";

    static HsbColor ColorToHsb(engine::Color c);
    // Channels clamped to 0..1; a hue above one turn gives black.
    static engine::Color HsbToColor(HsbColor k);
    // The colour with that hue and its own brightness (also above 1), saturation and alpha.
    static engine::Color SetHue(engine::Color c, float hue);
    static engine::Material* SetMaterialHue(engine::Material* material, std::string_view property, float hue);
    static engine::Material* SetMaterialAlpha(engine::Material* material, std::string_view property, float alpha);
    // Recolours root and everything below it, inactive objects included: renderer materials, particle
    // trail materials, lights, particle start colours and colour-over-lifetime gradients, and the hue
    // of every ShaderColorGradient.
    static void ChangeHue(engine::GameObject* root, float hue);
};

}  // namespace orvane
