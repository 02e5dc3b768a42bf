#pragma once

#include "rendering/highlight/GlowPassData.h"
#include "rendering/highlight/HighlightEnums.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
class Gradient;
class Texture;
}  // namespace engine

namespace orvane {

class HighlightEffect;

// One stored look of a highlight: every appearance and behaviour setting of HighlightEffect, under
// the same names, without the effect's references to the scene. A new profile differs from a new
// effect in five defaults: both qualities EightOffsets, markerGroundRayLength 15,
// seeThroughCheckSize 0.4 and markerScaleToBounds false.
class HighlightProfile : public engine::ScriptableObject {
public:
    TargetMode targetMode = TargetMode::TargetAndChildren;
    engine::LayerMask targetLayerMask = -1;
    std::string nameFilter;
    bool combineMeshes = false;
    float alphaCutOff = 0.0f;
    bool cullBackFaces = true;
    NormalsMode normalsMode = NormalsMode::Smooth;
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    bool cameraDistanceFade = false;
    float cameraDistanceFadeNear = 0.0f;
    float cameraDistanceFadeFar = 1000.0f;
    bool constantWidth = true;

    float overlay = 0.0f;
    OverlayMode overlayMode = OverlayMode::WhenHighlighted;
    engine::Color overlayColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    float overlayAnimationSpeed = 1.0f;
    float overlayMinIntensity = 0.5f;
    float overlayBlending = 1.0f;
    engine::Ref<engine::Texture> overlayTexture;
    TextureUvSpace overlayTextureUvSpace = TextureUvSpace::Mode0;
    float overlayTextureScale = 1.0f;
    Visibility overlayVisibility = Visibility::Normal;

    float outline = 1.0f;
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    ColorStyle outlineColorStyle = ColorStyle::SingleColor;
    std::shared_ptr<engine::Gradient> outlineGradient;
    bool outlineGradientInLocalSpace = false;
    int32_t outlineBlurPasses = 2;
    float outlineWidth = 0.45f;
    HighlightQuality outlineQuality = HighlightQuality::EightOffsets;
    OutlineEdgeMode outlineEdgeMode = OutlineEdgeMode::Exterior;
    float outlineEdgeThreshold = 0.995f;
    int32_t outlineDownsampling = 1;
    int32_t blurredVisibility = 0;
    Visibility outlineVisibility = Visibility::Normal;
    bool outlineDepthPrepass = false;

    float glow = 0.0f;
    float glowWidth = 0.4f;
    HighlightQuality glowQuality = HighlightQuality::EightOffsets;
    bool glowFastBlur = false;
    int32_t glowDownsampling = 2;
    engine::Color glowBlurredColor{0.64f, 1.0f, 0.0f, 1.0f};
    bool glowVectorFlag = true;
    float glowParamZ = 0.75f;
    float glowParamW = 0.5f;
    float glowVectorY = 1.0f;
    Visibility glowVisibility = Visibility::Normal;
    GlowBlendMode glowBlendMode = GlowBlendMode::Additive;
    bool glowBlendPasses = true;
    // Empty until the asset is validated.
    std::vector<GlowPassData> glowPasses;
    bool glowOverObject = false;

    float innerGlow = 0.0f;
    float innerGlowWidth = 1.0f;
    int32_t innerGlowBlendMode = 0;
    engine::Color innerGlowColor{1.0f, 1.0f, 1.0f, 1.0f};
    Visibility innerGlowVisibility = Visibility::Normal;

    bool marker = false;
    engine::Ref<engine::Texture> markerTexture;
    engine::Color markerColor{1.0f, 1.0f, 1.0f, 1.0f};
    float markerSpinSpeed = 50.0f;
    float markerStartScale = 4.0f;
    float markerEndScale = 1.5f;
    bool markerScaleToBounds = false;
    bool markerOnGround = false;
    float markerGroundRayLength = 15.0f;
    engine::LayerMask markerGroundLayers = -1;
    float markerGroundSlope = 32.0f;
    float markerTransitionTime = 0.5f;
    float markerStayTime = 1.5f;
    Visibility markerVisibility = Visibility::AlwaysOnTop;

    SeeThroughMode seeThrough = SeeThroughMode::Never;
    engine::LayerMask seeThroughOccluderMask = -1;
    bool seeThroughOccluderMaskDraw = false;
    float seeThroughCheckSize = 0.4f;
    float seeThroughCheckInterval = 1.0f;
    bool seeThroughCheckPerRenderer = false;
    float seeThroughMinDepth = 0.0f;
    float seeThroughMaxDepth = 0.0f;
    float seeThroughIntensity = 0.8f;
    float seeThroughTintAlpha = 0.5f;
    engine::Color seeThroughTintColor{1.0f, 0.0f, 0.0f, 1.0f};
    float seeThroughFactor = 1.0f;
    float seeThroughBorder = 0.0f;
    engine::Color seeThroughBorderColor{0.0f, 0.0f, 0.0f, 1.0f};
    float seeThroughBorderWidth = 0.45f;
    bool seeThroughVariant = false;
    bool seeThroughClearStencil = false;
    engine::Ref<engine::Texture> seeThroughTexture;
    TextureUvSpace seeThroughTextureUvSpace = TextureUvSpace::Mode0;
    float seeThroughTextureScale = 1.0f;
    SeeThroughSortMode seeThroughSortMode = SeeThroughSortMode::None;

    float flashIntensity = 0.0f;
    FlashMode flashMode = FlashMode::Overlay;
    float flashDuration = 0.25f;
    engine::Color flashColor{1.0f, 1.0f, 1.0f, 1.0f};
    float flashRadius = 0.5f;

    static void DescribeFields(engine::Fields<HighlightProfile>& f);
    // Copies the look into the effect (textures and the gradient shared, the glow passes as a new
    // array), then updates its materials.
    void Load(HighlightEffect& effect) const;
    // Copies the effect's look into the profile, the glow passes as a new array.
    void Save(const HighlightEffect& effect);
    // A new array repeating the passes; empty for none.
    static std::vector<GlowPassData> CloneGlowPasses(const std::vector<GlowPassData>& source);
    // Editor validation: clamps the edge threshold, raises negative depths, widths, slope and fade
    // distances to 0, and gives a profile without glow passes the four default ones.
    void OnValidate();
};

}  // namespace orvane
