/*
 * Turns an enumeration value into a shader property name through a table.
 */
#include "rendering/effects/ShaderPropertyName.h"

#include <array>
#include <string_view>

namespace orvane {

std::string ToString(ShaderPropertyName name) {
    // Indexed by the enumeration's value, so the order must match it: 5 gives _Cutout, while 11 is
    // out of range and gives "11".
    static constexpr std::array<std::string_view, 11> names = {
        "_TintColor", "_Color",      "_EmissionColor", "_MainColor",         "_CoreColor", "_Cutout",
        "_Distortion", "_InvFade", "_FresnelPower", "_EmissionIntensity", "_AlphaPower",
    };
    const auto index = static_cast<int32_t>(name);
    if (index < 0 || index >= static_cast<int32_t>(names.size())) return std::to_string(index);
    return std::string(names[static_cast<size_t>(index)]);
}

}  // namespace orvane
