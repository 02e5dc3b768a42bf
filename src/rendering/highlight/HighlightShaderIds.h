/*
 * Keeps the names of the highlight shaders' properties and keywords in one place. A single macro
 * table is expanded three times, into a struct of ids, into the values that fill it and into one
 * static accessor per property. An accessor goes through Table, so the first call to any of them
 * resolves the whole set and later calls only read a field. Keywords stay plain compile-time text
 * and need no lookup.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace orvane {

// The shader property ids and keywords of the highlight shaders. The ids are taken from the engine
// together, in the table's order, the first time any of them is asked for.
class HighlightShaderIds {
public:
// Each row pairs an accessor name with the property text the shader declares. The row for
// CutoffId, for instance, becomes an int32_t field CutoffId, a call to PropertyToID with "_Cutoff"
// and a function CutoffId() returning that field. To add a property, add one row; fields and
// values come from the same rows and cannot get out of step. Every row but the last must end in a
// backslash, and a line comment inside the table would swallow the rows after it. The macro stays
// defined past this header because the source file expands it too.
#define ORVANE_HIGHLIGHT_SHADER_IDS(X)                                                                   \
    X(CullModeId, "_Cull")                                                                               \
    X(BlurScaleId, "_BlurScale")                                                                         \
    X(BlurSpreadId, "_BlurSpread")                                                                       \
    X(BlurParamId, "_BlurParam")                                                                         \
    X(ConstantWidthId, "_ConstantWidth")                                                                 \
    X(CutoffId, "_Cutoff")                                                                               \
    X(ZTestId, "_ZTest")                                                                                 \
    X(FlipId, "_Flip")                                                                                   \
    X(CompositeTintId, "_CompositeTint")                                                                 \
    X(ColorPropertyId, "_Color")                                                                         \
    X(MainTexturePropertyId, "_MainTex")                                                                 \
    X(BaseMapPropertyId, "_BaseMap")                                                                     \
    X(BaseMapScaleOffsetPropertyId, "_BaseMap_ST")                                                       \
    X(BlendSrcId, "_BlendSrc")                                                                           \
    X(BlendDstId, "_BlendDst")                                                                           \
    X(FadeFactorId, "_FadeFactor")                                                                       \
    X(BlurOffsetId, "_BlurOffset")                                                                       \
    X(OutlineDirectionId, "_OutlineDirection")                                                           \
    X(OutlineColorId, "_OutlineColor")                                                                   \
    X(GradientRangeId, "_GradientRange")                                                                 \
    X(GlowDirectionId, "_GlowDirection")                                                                 \
    X(GlowDataId, "_GlowData")                                                                           \
    X(GlowColorId, "_GlowColor")                                                                         \
    X(InnerGlowColorId, "_InnerGlowColor")                                                               \
    X(GroundNormalId, "_GroundNormal")                                                                   \
    X(GlowBlurTextureId, "_HighlightGlowBlurTex")                                                        \
    X(OutlineBlurTextureId, "_HighlightOutlineBlurTex")                                                  \
    X(OutlineWidthId, "_OutlineWidth")                                                                   \
    X(OutlineZTestId, "_OutlineZTest")                                                                   \
    X(GlowZTestId, "_GlowZTest")                                                                         \
    X(InnerGlowZTestId, "_InnerGlowZTest")                                                               \
    X(OverlayZTestId, "_OverlayZTest")                                                                   \
    X(OutlineGradientId, "_OutlineGradientTex")                                                          \
    X(OutlineStencilCompId, "_OutlineStencilComp")                                                       \
    X(GlowStencilCompId, "_GlowStencilComp")                                                             \
    X(EdgeThresholdId, "_EdgeThreshold")                                                                 \
    X(GlowBlendPassesId, "_GlowBlendPasses")                                                             \
    X(GlowVectorId, "_GlowVector")                                                                       \
    X(SeeThroughIntensityId, "_SeeThroughIntensity")                                                     \
    X(SeeThroughFactorId, "_SeeThroughFactor")                                                           \
    X(SeeThroughTintColorId, "_SeeThroughTintColor")                                                     \
    X(SeeThroughBorderColorId, "_SeeThroughBorderColor")                                                 \
    X(SeeThroughBorderWidthId, "_SeeThroughBorderWidth")                                                 \
    X(SeeThroughBorderConstantWidthId, "_SeeThroughBorderConstantWidth")                                 \
    X(SeeThroughStencilRefId, "_SeeThroughStencilRef")                                                   \
    X(SeeThroughStencilCompId, "_SeeThroughStencilComp")                                                 \
    X(SeeThroughStencilPassId, "_SeeThroughStencilPass")                                                 \
    X(SeeThroughMinDepthId, "_SeeThroughMinDepth")                                                       \
    X(SeeThroughMaxDepthId, "_SeeThroughMaxDepth")                                                       \
    X(SeeThroughTextureId, "_SeeThroughTexture")                                                         \
    X(SeeThroughTextureScaleId, "_SeeThroughTextureScale")                                               \
    X(InnerGlowWidthId, "_InnerGlowWidth")                                                               \
    X(InnerGlowBlendDstId, "_InnerGlowBlendDst")                                                         \
    X(OverlayDataId, "_OverlayData")                                                                     \
    X(OverlayBackColorId, "_OverlayBackColor")                                                           \
    X(OverlayColorId, "_OverlayColor")                                                                   \
    X(OverlayTextureId, "_OverlayTexture")                                                               \
    X(HitPositionId, "_HitPosition")                                                                     \
    X(HitStartTimeId, "_HitStartTime")

// The text argument is not used here, since an accessor only reads the field of the same name.
// Table and Ids are declared further down, which works because member function bodies are compiled
// as if the class were complete.
#define ORVANE_HIGHLIGHT_DECLARE_ID(name, text) static int32_t name() { return Table().name; }
    // Two rows with the same name would fail to compile here, as the accessor would be defined
    // twice. Two rows with the same text do compile and simply yield the same id.
    ORVANE_HIGHLIGHT_SHADER_IDS(ORVANE_HIGHLIGHT_DECLARE_ID)
#undef ORVANE_HIGHLIGHT_DECLARE_ID

    static constexpr std::string_view AlphaClipKeyword = "HIGHLIGHT_ALPHACLIP";
    // Keywords are matched by their text, so a change to one of these strings has to be made in
    // the shaders as well. A mismatch would not show up when this code is compiled.
    static constexpr std::string_view AllEdgesKeyword = "HIGHLIGHT_ALL_EDGES";
    static constexpr std::string_view MaskDepthTestedKeyword = "HIGHLIGHT_MASK_DEPTH_TESTED";
    static constexpr std::string_view MaskOccludedOnlyKeyword = "HIGHLIGHT_MASK_OCCLUDED_ONLY";
    static constexpr std::string_view DepthRangeKeyword = "HIGHLIGHT_DEPTH_RANGE";
    // The gradient has one keyword for local and one for world space, each with its own text, so
    // switching between them means turning one off as well as the other on.
    static constexpr std::string_view GradientLocalKeyword = "HIGHLIGHT_GRADIENT_LOCAL";
    static constexpr std::string_view GradientWorldKeyword = "HIGHLIGHT_GRADIENT_WORLD";
    static constexpr std::string_view SeeThroughVariantKeyword = "HIGHLIGHT_SEETHROUGH_VARIANT";
    // The three texture keywords are numbered by mode in code, while their text names the space:
    // mode 0 is UV, mode 1 OBJECT and mode 2 SCREEN. Reordering the constants must keep these
    // pairs together.
    static constexpr std::string_view TextureMode0Keyword = "HIGHLIGHT_TEXTURE_UV";
    static constexpr std::string_view TextureMode1Keyword = "HIGHLIGHT_TEXTURE_OBJECT";
    static constexpr std::string_view TextureMode2Keyword = "HIGHLIGHT_TEXTURE_SCREEN";

private:
    // A plain aggregate without default values: it is filled by position from a braced list, so
    // the fields have to stay in the order of the table. Adding a field by hand outside the macro
    // would shift or leave out values.
    struct Ids {
#define ORVANE_HIGHLIGHT_ID_FIELD(name, text) int32_t name;
        // Expands to one field per row, in the order in which Table later supplies the ids.
        ORVANE_HIGHLIGHT_SHADER_IDS(ORVANE_HIGHLIGHT_ID_FIELD)
#undef ORVANE_HIGHLIGHT_ID_FIELD
    };
    // Returns the one shared instance, a function-local static. It is built on first use, so no
    // engine call happens during static initialization unless an accessor is called then, and C++
    // guarantees that concurrent first calls initialize it once.
    static const Ids& Table();
};

}  // namespace orvane
