// The material update: settings normalised, drawing flags derived, the gradient texture sampled,
// and every shader value and keyword written to the effect's materials and its per-sub-mesh instances.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/content/Resources.h"
#include "engine/particles/Gradient.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"

#include <algorithm>

namespace orvane {

namespace {

using Ids = HighlightShaderIds;

// Tied to the 0.03125 (1/32) step in UpdateGradientTexture: the samples run from 0 to 31/32, so
// changing one number means changing the other.
constexpr int32_t kGradientSize = 32;

// The texture a sub-mesh's own material shows, with its placement.
struct SourceTexture {
    // May be null even when textured is true: that flag says the source material has a texture
    // property, not that a texture is assigned to it.
    engine::Texture* texture = nullptr;
    engine::Vector2 offset{0.0f, 0.0f};
    engine::Vector2 scale{1.0f, 1.0f};
    bool textured = false;
};

// The main texture property wins over the base map. For the base map the placement comes from one
// vector, xy as scale and zw as offset: (2, 2, 0.5, 0) tiles twice and shifts by half in x. A
// source with neither property yields no texture, unit scale and textured false.
SourceTexture ReadSourceTexture(const engine::Material& source) {
    SourceTexture t;
    if (source.HasProperty(Ids::MainTexturePropertyId())) {
        t.texture = source.GetTexture(Ids::MainTexturePropertyId());
        t.offset = source.mainTextureOffset();
        t.scale = source.mainTextureScale();
        t.textured = true;
    } else if (source.HasProperty(Ids::BaseMapPropertyId())) {
        t.texture = source.GetTexture(Ids::BaseMapPropertyId());
        t.textured = true;
        if (source.HasProperty(Ids::BaseMapScaleOffsetPropertyId())) {
            const engine::Vector4 v = source.GetVector(Ids::BaseMapScaleOffsetPropertyId());
            t.scale = engine::Vector2(v.x, v.y);
            t.offset = engine::Vector2(v.z, v.w);
        }
    }
    return t;
}

// An index past the end gives null rather than an error, so an entry may hold fewer materials of
// one kind than it has sub-meshes. Callers test the result and skip that kind.
engine::Material* MaterialAt(const ModelMaterials::MaterialArray& arr, int32_t s) {
    return static_cast<size_t>(s) < arr.size() ? arr[static_cast<size_t>(s)].get() : nullptr;
}

// An entry without a renderer or shared material counts as queue 0, which puts it ahead of
// positive queues in ascending order.
int32_t RenderQueueOf(const ModelMaterials& e) {
    const engine::Renderer* r = e.renderer.get();
    if (!r) return 0;
    const engine::Material* m = r->sharedMaterial();
    return m ? m->renderQueue() : 0;
}

// Gives an inclusive range of offset indices. Four offsets use the upper half of the eight, 4 to
// 7; qualities without offsets get the single index 0.
void OffsetRange(HighlightQuality quality, int32_t& first, int32_t& last) {
    if (quality == HighlightQuality::FourOffsets) {
        first = 4;
        last = 7;
    } else if (quality == HighlightQuality::EightOffsets) {
        first = 0;
        last = 7;
    } else {
        first = last = 0;
    }
}

// The steps every per-sub-mesh material shares.
struct MaterialSteps {
    const HighlightEffect& effect;
    const SourceTexture& source;
    bool clip;

    void Cull(engine::Material& m) const { m.SetInt(Ids::CullModeId(), effect.cullBackFaces ? 2 : 0); }
    // The caller names the depth-test property because each effect kind has its own; the cull mode
    // is written along with it.
    void Depth(engine::Material& m, Visibility v, int32_t id) const {
        m.SetInt(id, HighlightEffect::GetDepthTestValue(v));
        Cull(m);
    }
    void Texture(engine::Material& m) const {
        m.set_mainTexture(source.texture);
        m.set_mainTextureOffset(source.offset);
        m.set_mainTextureScale(source.scale);
    }
    // The materials persist between updates, so the keyword has to be switched off explicitly when
    // clipping ends.
    void Alpha(engine::Material& m, bool on) const {
        if (on) {
            m.SetFloat(Ids::CutoffId(), effect.alphaCutOff);
            m.EnableKeyword(Ids::AlphaClipKeyword);
        } else {
            m.DisableKeyword(Ids::AlphaClipKeyword);
        }
    }
    static void TextureMode(engine::Material& m, const engine::Ref<engine::Texture>& tex, TextureUvSpace uvSpace,
                            int32_t texId) {
        // All three modes are cleared first because the material still carries the keyword of the
        // previous update; at most one is on afterwards, and none without a texture.
        m.DisableKeyword(Ids::TextureMode0Keyword);
        m.DisableKeyword(Ids::TextureMode1Keyword);
        m.DisableKeyword(Ids::TextureMode2Keyword);
        if (!tex) return;
        m.SetTexture(texId, tex.get());
        m.EnableKeyword(uvSpace == TextureUvSpace::Mode1   ? Ids::TextureMode1Keyword
                        : uvSpace == TextureUvSpace::Mode2 ? Ids::TextureMode2Keyword
                                                           : Ids::TextureMode0Keyword);
    }
    void DepthRangeAndAlpha(engine::Material& m) const {
        Alpha(m, clip);
        // One positive limit is enough to switch the range on, and the other end is then left
        // open: a minimum of 0 with a maximum of 50 is written as -1 to 50, a minimum of 5 with no
        // maximum as 5 to 999999.
        if (effect.seeThroughMinDepth > 0.0f || effect.seeThroughMaxDepth > 0.0f) {
            m.SetFloat(Ids::SeeThroughMinDepthId(), effect.seeThroughMinDepth > 0.0f ? effect.seeThroughMinDepth : -1.0f);
            m.SetFloat(Ids::SeeThroughMaxDepthId(), effect.seeThroughMaxDepth > 0.0f ? effect.seeThroughMaxDepth : 999999.0f);
            m.EnableKeyword(Ids::DepthRangeKeyword);
        } else {
            m.DisableKeyword(Ids::DepthRangeKeyword);
        }
    }
};

}  // namespace

int32_t HighlightEffect::CompareRenderQueueAscending(const ModelMaterials& a, const ModelMaterials& b) {
    const int32_t qa = RenderQueueOf(a), qb = RenderQueueOf(b);
    return qa < qb ? -1 : qa > qb ? 1 : 0;
}

int32_t HighlightEffect::CompareRenderQueueDescending(const ModelMaterials& a, const ModelMaterials& b) {
    // Swapping the arguments reverses the order yet still reports equal queues as 0, so the stable
    // sort keeps ties in their existing order both ways.
    return CompareRenderQueueAscending(b, a);
}

// Order matters here: the settings are normalised first, the flags and offset ranges are derived
// from them, and the per-sub-mesh materials are written last from the results. The version goes up
// on each call, even when there are no models to update.
void HighlightEffect::UpdateMaterialProperties() {
    ++materialsVersion_;
    if (modelMaterials.empty()) return;
    // Has to come before the flags below, which read highlighted: an ignored effect then asks for
    // no outline or glow mask.
    if (ignore) highlighted = false;
    CheckVisibility();

    needsMaskPass = (highlighted && (outline > 0.0f || (glow > 0.0f && !glowOverObject))) ||
                    seeThrough != SeeThroughMode::Never || (marker && markerOnGround);

    seeThroughActive = false;
    if (seeThroughIntensity > 0.0f)
        seeThroughActive = seeThrough == SeeThroughMode::AlwaysWhenOccluded ||
                           (seeThrough == SeeThroughMode::WhenHighlighted && highlighted);
    if (seeThroughActive && seeThroughSortMode != SeeThroughSortMode::None) {
        const bool ascending = seeThroughSortMode == SeeThroughSortMode::RenderQueueAscending;
        // Only the first modelMaterialCount entries are in use, so the sort stops there. It
        // reorders the entries themselves, so an index into modelMaterials may name another entry
        // after this call.
        const auto end = modelMaterials.begin() + std::min<size_t>(static_cast<size_t>(modelMaterialCount), modelMaterials.size());
        std::stable_sort(modelMaterials.begin(), end, [ascending](const ModelMaterials& a, const ModelMaterials& b) {
            return (ascending ? CompareRenderQueueAscending(a, b) : CompareRenderQueueDescending(a, b)) < 0;
        });
    }

    // Two blurred effects share one visibility. A changed outline visibility is handed to the glow
    // here, because the later step copies the glow's value back to the outline and would otherwise
    // undo the change. If only the glow's visibility changed, the outline takes it over there.
    if (outlineVisibility != lastOutlineVisibility) {
        if (glowQuality == HighlightQuality::Blurred && outlineQuality == HighlightQuality::Blurred)
            glowVisibility = outlineVisibility;
        lastOutlineVisibility = outlineVisibility;
    }
    if (outlineWidth < 0.0f) outlineWidth = 0.0f;
    OffsetRange(outlineQuality, outlineOffsetFirst, outlineOffsetLast);
    if (glowWidth < 0.0f) glowWidth = 0.0f;
    OffsetRange(glowQuality, glowOffsetFirst, glowOffsetLast);
    // The negated comparison also catches NaN, which a plain "less than or equal" test would let
    // through. DrawMarker divides by this time, so it must stay above 0.
    if (!(markerTransitionTime > 0.0f)) markerTransitionTime = 0.0001f;
    if (!(markerStayTime > 0.0f)) markerStayTime = 0.0f;
    if (!(markerGroundSlope > 0.0f)) markerGroundSlope = 0.0f;
    if (seeThroughMinDepth < 0.0f) seeThroughMinDepth = 0.0f;
    if (seeThroughMaxDepth < 0.0f) seeThroughMaxDepth = 0.0f;
    if (seeThroughBorderWidth < 0.0f) seeThroughBorderWidth = 0.0f;

    // Baking is requested only for an outline or glow that is on and not blurred; when blurred
    // quality is used for both, the flag stays false.
    bakeSkinnedThisFrame = bakeSkinnedMeshes && ((outline > 0.0f && outlineQuality != HighlightQuality::Blurred) ||
                                                 (glow > 0.0f && glowQuality != HighlightQuality::Blurred));

    // Stricter than the quality alone: a blurred effect with zero width counts as inactive and its
    // compose and blur materials are left untouched.
    glowBlurredActive = glow > 0.0f && glowWidth > 0.0f && glowQuality == HighlightQuality::Blurred;
    outlineBlurredActive = outline > 0.0f && outlineWidth > 0.0f && outlineQuality == HighlightQuality::Blurred;
    anyBlurredActive = glowBlurredActive || outlineBlurredActive;
    if (anyBlurredActive) {
        if (glowBlurredActive && outlineBlurredActive) outlineVisibility = glowVisibility;
        outlineEdgeThreshold = std::clamp(outlineEdgeThreshold, 0.0f, 1.0f);
    }

    if (glowBlurredActive) {
        if (glowComposeMaterial) {
            glowComposeMaterial->SetInt(Ids::CullModeId(), cullBackFaces ? 2 : 0);
            const bool alphaBlend = glowBlendMode != GlowBlendMode::Additive;
            glowComposeMaterial->SetInt(Ids::BlendSrcId(), alphaBlend ? 5 : 1);
            glowComposeMaterial->SetInt(Ids::BlendDstId(), alphaBlend ? 10 : 1);
        }
        if (glowBlurMaterial) {
            // A divisor below 1 would send an infinite spread; the blur chain never goes below 1 either.
            glowBlurMaterial->SetFloat(Ids::BlurScaleId(), glowWidth / static_cast<float>(std::max(glowDownsampling, 1)));
            glowBlurMaterial->SetFloat(Ids::BlurParamId(), glowVectorY);
        }
    }
    if (outlineBlurredActive) {
        if (outlineComposeMaterial) {
            outlineComposeMaterial->SetInt(Ids::CullModeId(), cullBackFaces ? 2 : 0);
            outlineComposeMaterial->SetColor(Ids::CompositeTintId(), outlineCompositeTinted ? tintOnColor : tintOffColor);
        }
        // True for every mode but Exterior, whereas the width limits below apply to
        // OutlineEdgeMode::AnyEdge alone.
        const bool anyEdge = outlineEdgeMode != OutlineEdgeMode::Exterior;
        if (outlineComposeMaterial) {
            outlineComposeMaterial->SetInt(Ids::OutlineStencilCompId(), anyEdge ? 8 : 6);
            if (anyEdge) outlineComposeMaterial->EnableKeyword(Ids::AllEdgesKeyword);
            else outlineComposeMaterial->DisableKeyword(Ids::AllEdgesKeyword);
        }
        // This overwrites the setting itself, so the value stays 1 after a return to Exterior. It
        // must precede the blur scale, which divides by it.
        if (anyEdge) outlineDownsampling = 1;
        float w = outlineWidth;
        // The limits follow the number of blur passes: with 5 passes the width is held between 1
        // and 5, so 0.5 becomes 1 and 8 becomes 5. Only the local w is limited; outlineWidth keeps
        // its value.
        if (outlineEdgeMode == OutlineEdgeMode::AnyEdge) {
            const float low = 0.2f * static_cast<float>(outlineBlurPasses);
            const float high = static_cast<float>(outlineBlurPasses);
            if (w < low) w = low;
            else if (w > high) w = high;
        }
        if (outlineBlurMaterial) {
            // The scale shrinks with downsampling but the spread does not: w = 3 at a downsampling
            // of 2 gives a scale of 1.5 and a spread of 6.
            outlineBlurMaterial->SetFloat(Ids::BlurScaleId(), w / static_cast<float>(std::max(outlineDownsampling, 1)));
            outlineBlurMaterial->SetFloat(Ids::BlurSpreadId(), w + w);
        }
    }

    // Without a gradient the outline keeps its single colour.
    const bool gradient = outlineColorStyle == ColorStyle::Gradient && outlineGradient != nullptr;
    // Must run before the sub-mesh loop, which hands gradientTexture to the outline materials.
    if (gradient) UpdateGradientTexture();

    if (marker) {
        // The loaded default is stored in markerTexture, so a texture that is already set is kept
        // and later updates reuse the loaded one.
        if (!markerTexture) markerTexture = engine::Resources::Load<engine::Texture>(kMarkerTexturePath);
        if (markerMaterial) {
            markerMaterial->set_mainTexture(markerTexture.get());
            markerMaterial->SetInt(Ids::ZTestId(), GetDepthTestValue(markerVisibility));
        }
    }

    // Widths are set in hundredths of the shader's unit, so 0.5 becomes 0.005. Qualities that work
    // with offsets write 0 instead.
    const float outlineShaderWidth = UsesOffsets(outlineQuality) ? 0.0f : outlineWidth / 100.0f;
    // A negative count cast to size_t would become huge and make the loop below run over the whole
    // vector.
    if (modelMaterialCount < 1) return;

    const size_t used = std::min<size_t>(static_cast<size_t>(modelMaterialCount), modelMaterials.size());
    for (size_t i = 0; i < used; ++i) {
        ModelMaterials& e = modelMaterials[i];
        const engine::Mesh* mesh = e.mesh.get();
        const engine::Renderer* r = e.renderer.get();
        if (!mesh || !r) continue;
        tempSharedMaterials = r->sharedMaterials();
        const int32_t subMeshes = mesh->subMeshCount();
        for (int32_t s = 0; s < subMeshes; ++s) {
            // One bit per sub-mesh: a mask of 5 (binary 101) updates sub-meshes 0 and 2, and -1
            // updates all. Past 31 the bits repeat, so sub-mesh 32 follows bit 0. The unsigned
            // cast keeps the shift free of sign extension.
            if (((static_cast<uint32_t>(subMeshMask) >> (s % 32)) & 1u) == 0) continue;
            engine::Material* source =
                static_cast<size_t>(s) < tempSharedMaterials.size() ? tempSharedMaterials[static_cast<size_t>(s)] : nullptr;
            // The renderer may have fewer materials than the mesh has sub-meshes, or hold a
            // destroyed one; such a sub-mesh keeps the values written earlier.
            if (!source || !source->alive()) continue;
            UpdateSubMeshMaterials(e, s, *source, outlineShaderWidth);
        }
    }
}

// Samples the gradient on every call but rewrites the texture only if a sample differs from the
// one kept in gradientColors, or if the texture or the colour buffer was just set up. The caller
// must have checked that outlineGradient is set.
void HighlightEffect::UpdateGradientTexture() {
    bool changed = false;
    if (!gradientTexture) {
        gradientTexture = engine::Object::New<engine::Texture2D>(kGradientSize, 1, engine::TextureFormat::RGBA32, false);
        gradientTexture->set_name("Highlight outline gradient");
        gradientTexture->set_wrapMode(engine::TextureWrapMode::Clamp);
        changed = true;
    }
    if (gradientColors.size() != static_cast<size_t>(kGradientSize)) {
        gradientColors.assign(kGradientSize, engine::Color());
        changed = true;
    }
    for (int32_t j = 0; j < kGradientSize; ++j) {
        const engine::Color c = outlineGradient->Evaluate(static_cast<float>(j) * 0.03125f);
        if (!(c == gradientColors[static_cast<size_t>(j)])) {
            gradientColors[static_cast<size_t>(j)] = c;
            changed = true;
        }
    }
    if (changed) {
        gradientTexture->SetPixels(gradientColors);
        gradientTexture->Apply();
    }
}

void HighlightEffect::UpdateSubMeshMaterials(ModelMaterials& e, int32_t s, engine::Material& sourceMaterial,
                                             float outlineShaderWidth) {
    const SourceTexture source = ReadSourceTexture(sourceMaterial);
    // Clipping needs a source texture property as well as a positive cutoff, since the cut-out is
    // read from that texture.
    const bool clip = source.textured && alphaCutOff > 0.0f;
    const MaterialSteps steps{*this, source, clip};
    const float constantWidthValue = constantWidth ? 1.0f : 0.0f;

    if (engine::Material* m = MaterialAt(e.maskMaterials, s)) {
        steps.Texture(*m);
        steps.Alpha(*m, clip);
        steps.Cull(*m);
    }
    if (engine::Material* m = MaterialAt(e.outlineMaterials, s)) {
        m->SetFloat(Ids::OutlineWidthId(), outlineShaderWidth);
        steps.Depth(*m, outlineVisibility, Ids::OutlineZTestId());
        m->SetFloat(Ids::ConstantWidthId(), constantWidthValue);
        // The outline takes the source texture only for clipping; without it, a texture left from
        // an earlier update stays assigned but the keyword is off.
        if (clip) {
            steps.Texture(*m);
            steps.Alpha(*m, true);
        } else {
            m->DisableKeyword(Ids::AlphaClipKeyword);
        }
        // Both keywords are cleared before one is chosen, so a change of gradient space or a
        // return to a single colour leaves no stale one behind.
        m->DisableKeyword(Ids::GradientLocalKeyword);
        m->DisableKeyword(Ids::GradientWorldKeyword);
        if (outlineColorStyle == ColorStyle::Gradient && outlineGradient) {
            m->SetTexture(Ids::OutlineGradientId(), gradientTexture.get());
            m->EnableKeyword(outlineGradientInLocalSpace ? Ids::GradientLocalKeyword : Ids::GradientWorldKeyword);
        }
    }
    if (engine::Material* m = MaterialAt(e.glowMaterials, s)) {
        // The first component carries the outline's width in the same hundredths as the outline
        // shader, or 0 when the outline is off, even if outlineWidth is still positive.
        m->SetVector(Ids::GlowVectorId(), engine::Vector4(outline > 0.0f ? outlineWidth / 100.0f : 0.0f, glowVectorY,
                                                          glowVectorFlag ? 0.0f : 1.0f, 0.0f));
        steps.Depth(*m, glowVisibility, Ids::GlowZTestId());
        m->SetFloat(Ids::ConstantWidthId(), constantWidthValue);
        m->SetInt(Ids::GlowBlendPassesId(), glowBlendPasses ? 0 : 2);
        m->SetInt(Ids::GlowStencilCompId(), glowOverObject ? 8 : 6);
        if (clip) {
            steps.Texture(*m);
            steps.Alpha(*m, true);
        } else {
            m->DisableKeyword(Ids::AlphaClipKeyword);
        }
    }

    // Negative widths were raised to 0 earlier, so the product is positive only when both the
    // border strength and its width are. Otherwise the border material is skipped and keeps its
    // old values.
    const bool border = MaterialAt(e.seeThroughBorderMaterials, s) != nullptr && seeThroughBorder * seeThroughBorderWidth > 0.0f;
    // A layer mask of -1 covers every layer and so counts as no restriction. The three stencil
    // values switch together, and the lambda gives the see-through and border materials the same
    // set.
    const bool maskStencil = seeThroughOccluderMaskDraw && seeThroughOccluderMask.value != -1;
    const int32_t stencilRef = maskStencil ? 1 : 2;
    const int32_t stencilComp = maskStencil ? 3 : 5;
    const int32_t stencilPass = maskStencil ? 1 : 2;
    const auto stencil = [&](engine::Material& m) {
        m.SetInt(Ids::SeeThroughStencilRefId(), stencilRef);
        m.SetInt(Ids::SeeThroughStencilCompId(), stencilComp);
        m.SetInt(Ids::SeeThroughStencilPassId(), stencilPass);
    };
    if (engine::Material* m = MaterialAt(e.seeThroughMaterials, s)) {
        m->SetFloat(Ids::SeeThroughIntensityId(), seeThroughIntensity);
        m->SetFloat(Ids::SeeThroughFactorId(), seeThroughFactor);
        // The alpha of seeThroughTintColor is ignored; seeThroughTintAlpha takes its place. The
        // border colour below likewise takes its alpha from seeThroughBorder.
        m->SetColor(Ids::SeeThroughTintColorId(), engine::Color(seeThroughTintColor.r, seeThroughTintColor.g,
                                                                seeThroughTintColor.b, seeThroughTintAlpha));
        stencil(*m);
        steps.Texture(*m);
        steps.DepthRangeAndAlpha(*m);
        if (seeThroughVariant) m->EnableKeyword(Ids::SeeThroughVariantKeyword);
        else m->DisableKeyword(Ids::SeeThroughVariantKeyword);
        MaterialSteps::TextureMode(*m, seeThroughTexture, seeThroughTextureUvSpace, Ids::SeeThroughTextureId());
        if (seeThroughTexture) m->SetFloat(Ids::SeeThroughTextureScaleId(), seeThroughTextureScale);
    }
    if (border) {
        engine::Material& m = *MaterialAt(e.seeThroughBorderMaterials, s);
        m.SetColor(Ids::SeeThroughBorderColorId(), engine::Color(seeThroughBorderColor.r, seeThroughBorderColor.g,
                                                                 seeThroughBorderColor.b, seeThroughBorder));
        m.SetFloat(Ids::SeeThroughBorderWidthId(), seeThroughBorderWidth * 0.01f);
        m.SetFloat(Ids::SeeThroughBorderConstantWidthId(), constantWidthValue);
        stencil(m);
        steps.Texture(m);
        steps.DepthRangeAndAlpha(m);
    }
    if (engine::Material* m = MaterialAt(e.overlayMaterials, s)) {
        steps.Texture(*m);
        // A source without the colour property leaves the overlay's back colour at whatever it was
        // before.
        if (sourceMaterial.HasProperty(Ids::ColorPropertyId()))
            m->SetColor(Ids::OverlayBackColorId(), sourceMaterial.GetColor(Ids::ColorPropertyId()));
        steps.Depth(*m, overlayVisibility, Ids::OverlayZTestId());
        MaterialSteps::TextureMode(*m, overlayTexture, overlayTextureUvSpace, Ids::OverlayTextureId());
        steps.Alpha(*m, clip);
    }
    if (engine::Material* m = MaterialAt(e.innerGlowMaterials, s)) {
        steps.Texture(*m);
        m->SetFloat(Ids::InnerGlowWidthId(), innerGlowWidth);
        steps.Depth(*m, innerGlowVisibility, Ids::InnerGlowZTestId());
        m->SetInt(Ids::InnerGlowBlendDstId(), innerGlowBlendMode != 0 ? 10 : 1);
        steps.Alpha(*m, clip);
    }
    if (engine::Material* m = MaterialAt(e.solidColorMaterials, s)) {
        m->set_color(glowBlurredColor);
        steps.Cull(*m);
        m->SetFloat(Ids::EdgeThresholdId(), outlineEdgeThreshold);
        steps.Texture(*m);
        // Unlike glowBlurredActive and outlineBlurredActive, these two tests leave the width out,
        // so a zero-width blurred effect still influences the keywords below.
        const bool glowBlurred = glow > 0.0f && glowQuality == HighlightQuality::Blurred;
        const bool outlineBlurred = outline > 0.0f && outlineQuality == HighlightQuality::Blurred;
        // One material serves both blurred effects, so Normal on either one wins over
        // OnlyWhenOccluded on the other. Each branch also turns off the keyword it does not want,
        // which keeps the two exclusive; any other visibility, or no blurred effect, leaves both
        // off.
        if ((glowBlurred && glowVisibility == Visibility::Normal) ||
            (outlineBlurred && outlineVisibility == Visibility::Normal)) {
            m->DisableKeyword(Ids::MaskOccludedOnlyKeyword);
            m->EnableKeyword(Ids::MaskDepthTestedKeyword);
        } else if ((glowBlurred && glowVisibility == Visibility::OnlyWhenOccluded) ||
                   (outlineBlurred && outlineVisibility == Visibility::OnlyWhenOccluded)) {
            m->DisableKeyword(Ids::MaskDepthTestedKeyword);
            m->EnableKeyword(Ids::MaskOccludedOnlyKeyword);
        } else {
            m->DisableKeyword(Ids::MaskDepthTestedKeyword);
            m->DisableKeyword(Ids::MaskOccludedOnlyKeyword);
        }
        steps.Alpha(*m, clip);
        if (outlineEdgeMode == OutlineEdgeMode::AnyEdge) m->EnableKeyword(Ids::AllEdgesKeyword);
        else m->DisableKeyword(Ids::AllEdgesKeyword);
    }
}

}  // namespace orvane
