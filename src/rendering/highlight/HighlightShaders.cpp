/*
 * Holds a table of the highlight shaders and enters into the engine's shader registry the ones it
 * does not find there. Register fetches the table, which Assets builds once and keeps, and looks
 * each name up before adding it. The names are the constants of HighlightShaders, so a lookup by
 * such a constant and the entry made here use the same string.
 */
#include "rendering/highlight/HighlightShaders.h"

#include "engine/rendering/Shader.h"

#include <string>
#include <vector>

namespace orvane {

namespace {

struct ShaderAsset {
    // A view without ownership: it must point at text that outlives the table, as the string
    // constants of HighlightShaders do.
    std::string_view name;
    std::vector<std::string> properties;
    // Counts up from 3000 in drawing order: outline 3001, glow 3002, overlay 3003, inner glow
    // 3004. A compose shader shares the number of its effect, so ComposeGlow has 3002 like Glow.
    int32_t renderQueue;
    int32_t passCount;
};

// Transparent queue plus the offsets the passes draw in.
const std::vector<ShaderAsset>& Assets() {
    // Being local and static, the table is built on the first call rather than at program start,
    // and later calls return the same object.
    static const std::vector<ShaderAsset> assets{
        {HighlightShaders::Mask, {"_MainTex", "_Cutoff", "_Cull", "_ZTest"}, 3000, 2},
        {HighlightShaders::Glow,
         {"_MainTex", "_Cutoff", "_Cull", "_GlowVector", "_GlowZTest", "_ConstantWidth", "_GlowBlendPasses",
          "_GlowStencilComp", "_GlowDirection", "_GlowColor", "_GlowData"},
         3002, 1},
        {HighlightShaders::InnerGlow,
         {"_MainTex", "_Cutoff", "_Cull", "_InnerGlowWidth", "_InnerGlowZTest", "_InnerGlowBlendDst", "_InnerGlowColor"},
         3004, 1},
        {HighlightShaders::Outline,
         {"_MainTex", "_Cutoff", "_Cull", "_OutlineWidth", "_OutlineZTest", "_ConstantWidth", "_OutlineGradientTex",
          "_OutlineDirection", "_OutlineColor", "_GradientRange"},
         3001, 2},
        {HighlightShaders::Overlay,
         {"_MainTex", "_Cutoff", "_Cull", "_OverlayZTest", "_OverlayBackColor", "_OverlayColor", "_OverlayData",
          "_OverlayTexture", "_HitPosition", "_HitStartTime"},
         3003, 1},
        {HighlightShaders::SeeThrough,
         {"_MainTex", "_Cutoff", "_Cull", "_SeeThroughIntensity", "_SeeThroughFactor", "_SeeThroughTintColor",
          "_SeeThroughStencilRef", "_SeeThroughStencilComp", "_SeeThroughStencilPass", "_SeeThroughMinDepth",
          "_SeeThroughMaxDepth", "_SeeThroughTexture", "_SeeThroughTextureScale"},
         3005, 1},
        {HighlightShaders::SeeThroughBorder,
         {"_MainTex", "_Cutoff", "_Cull", "_SeeThroughBorderColor", "_SeeThroughBorderWidth",
          "_SeeThroughBorderConstantWidth", "_SeeThroughStencilRef", "_SeeThroughStencilComp",
          "_SeeThroughStencilPass", "_SeeThroughMinDepth", "_SeeThroughMaxDepth"},
         3005, 1},
        {HighlightShaders::SeeThroughMask, {"_MainTex", "_Cutoff", "_Cull"}, 3000, 1},
        {HighlightShaders::Target, {"_MainTex", "_Color", "_ZTest", "_GroundNormal"}, 3006, 2},
        {HighlightShaders::ComposeGlow,
         {"_Cull", "_BlendSrc", "_BlendDst", "_Flip", "_ZTest", "_CompositeTint", "_GlowStencilComp",
          "_HighlightGlowBlurTex"},
         3002, 1},
        {HighlightShaders::ComposeOutline,
         {"_Cull", "_Flip", "_ZTest", "_CompositeTint", "_OutlineStencilComp", "_HighlightOutlineBlurTex"}, 3001, 1},
        {HighlightShaders::SolidColor, {"_MainTex", "_Cutoff", "_Cull", "_Color", "_EdgeThreshold"}, 3000, 1},
        {HighlightShaders::BlurGlow, {"_MainTex", "_BlurScale", "_BlurParam", "_BlurOffset"}, 3000, 4},
        {HighlightShaders::BlurOutline, {"_MainTex", "_BlurScale", "_BlurSpread", "_BlurOffset"}, 3000, 4},
        {HighlightShaders::ClearStencil, {}, 3000, 2},
        {HighlightShaders::Occluder, {"_MainTex", "_Cutoff", "_Cull"}, 3000, 1},
        {HighlightShaders::OccluderAlt, {"_MainTex", "_Cutoff", "_Cull"}, 3000, 1},
    };
    return assets;
}

}  // namespace

// An entry found under a name stays as it is; its properties, queue and pass count are not
// compared with the table.
void HighlightShaders::Register() {
    for (const ShaderAsset& a : Assets())
        if (!engine::Shader::Find(a.name))
            engine::Shader::Register(std::string(a.name), a.properties, a.renderQueue, a.passCount);
}

}  // namespace orvane
