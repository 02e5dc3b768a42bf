#pragma once

#include <string_view>

namespace orvane {

// The game's highlight shaders: their names and their entries in the engine's shader registry
// (declared properties and pass counts), registered once when the highlight first needs them.
class HighlightShaders {
public:
    static constexpr std::string_view Mask = "Orvane/Highlight/Mask";
    static constexpr std::string_view Glow = "Orvane/Highlight/Glow";
    static constexpr std::string_view InnerGlow = "Orvane/Highlight/InnerGlow";
    static constexpr std::string_view Outline = "Orvane/Highlight/Outline";
    static constexpr std::string_view Overlay = "Orvane/Highlight/Overlay";
    static constexpr std::string_view SeeThrough = "Orvane/Highlight/SeeThrough";
    static constexpr std::string_view SeeThroughBorder = "Orvane/Highlight/SeeThroughBorder";
    static constexpr std::string_view SeeThroughMask = "Orvane/Highlight/SeeThroughMask";
    static constexpr std::string_view Target = "Orvane/Highlight/Target";
    static constexpr std::string_view ComposeGlow = "Orvane/Highlight/ComposeGlow";
    static constexpr std::string_view ComposeOutline = "Orvane/Highlight/ComposeOutline";
    static constexpr std::string_view SolidColor = "Orvane/Highlight/SolidColor";
    static constexpr std::string_view BlurGlow = "Orvane/Highlight/BlurGlow";
    static constexpr std::string_view BlurOutline = "Orvane/Highlight/BlurOutline";
    static constexpr std::string_view ClearStencil = "Orvane/Highlight/ClearStencil";
    static constexpr std::string_view Occluder = "Orvane/Highlight/Occluder";
    static constexpr std::string_view OccluderAlt = "Orvane/Highlight/OccluderAlt";

    // Adds the shaders to the registry unless they are there already.
    static void Register();
};

}  // namespace orvane
