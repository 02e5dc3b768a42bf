#include "rendering/highlight/HighlightProfile.h"

#include "rendering/highlight/HighlightEffect.h"

#include <algorithm>

namespace orvane {

namespace {

// Copies the look between an effect and a profile, which name its settings alike.
template <class To, class From>
void CopyLook(To& to, const From& from) {
    to.targetMode = from.targetMode;
    to.targetLayerMask = from.targetLayerMask;
    to.nameFilter = from.nameFilter;
    to.combineMeshes = from.combineMeshes;
    to.alphaCutOff = from.alphaCutOff;
    to.cullBackFaces = from.cullBackFaces;
    to.normalsMode = from.normalsMode;
    to.fadeInDuration = from.fadeInDuration;
    to.fadeOutDuration = from.fadeOutDuration;
    to.cameraDistanceFade = from.cameraDistanceFade;
    to.cameraDistanceFadeNear = from.cameraDistanceFadeNear;
    to.cameraDistanceFadeFar = from.cameraDistanceFadeFar;
    to.constantWidth = from.constantWidth;

    to.overlay = from.overlay;
    to.overlayMode = from.overlayMode;
    to.overlayColor = from.overlayColor;
    to.overlayAnimationSpeed = from.overlayAnimationSpeed;
    to.overlayMinIntensity = from.overlayMinIntensity;
    to.overlayBlending = from.overlayBlending;
    to.overlayTexture = from.overlayTexture;
    to.overlayTextureUvSpace = from.overlayTextureUvSpace;
    to.overlayTextureScale = from.overlayTextureScale;
    to.overlayVisibility = from.overlayVisibility;

    to.outline = from.outline;
    to.outlineColor = from.outlineColor;
    to.outlineColorStyle = from.outlineColorStyle;
    to.outlineGradient = from.outlineGradient;
    to.outlineGradientInLocalSpace = from.outlineGradientInLocalSpace;
    to.outlineBlurPasses = from.outlineBlurPasses;
    to.outlineWidth = from.outlineWidth;
    to.outlineQuality = from.outlineQuality;
    to.outlineEdgeMode = from.outlineEdgeMode;
    to.outlineEdgeThreshold = from.outlineEdgeThreshold;
    to.outlineDownsampling = from.outlineDownsampling;
    to.blurredVisibility = from.blurredVisibility;
    to.outlineVisibility = from.outlineVisibility;
    to.outlineDepthPrepass = from.outlineDepthPrepass;

    to.glow = from.glow;
    to.glowWidth = from.glowWidth;
    to.glowQuality = from.glowQuality;
    to.glowFastBlur = from.glowFastBlur;
    to.glowDownsampling = from.glowDownsampling;
    to.glowBlurredColor = from.glowBlurredColor;
    to.glowVectorFlag = from.glowVectorFlag;
    to.glowParamZ = from.glowParamZ;
    to.glowParamW = from.glowParamW;
    to.glowVectorY = from.glowVectorY;
    to.glowVisibility = from.glowVisibility;
    to.glowBlendMode = from.glowBlendMode;
    to.glowBlendPasses = from.glowBlendPasses;
    to.glowPasses = HighlightProfile::CloneGlowPasses(from.glowPasses);
    to.glowOverObject = from.glowOverObject;

    to.innerGlow = from.innerGlow;
    to.innerGlowWidth = from.innerGlowWidth;
    to.innerGlowBlendMode = from.innerGlowBlendMode;
    to.innerGlowColor = from.innerGlowColor;
    to.innerGlowVisibility = from.innerGlowVisibility;

    to.marker = from.marker;
    to.markerTexture = from.markerTexture;
    to.markerColor = from.markerColor;
    to.markerSpinSpeed = from.markerSpinSpeed;
    to.markerStartScale = from.markerStartScale;
    to.markerEndScale = from.markerEndScale;
    to.markerScaleToBounds = from.markerScaleToBounds;
    to.markerOnGround = from.markerOnGround;
    to.markerGroundRayLength = from.markerGroundRayLength;
    to.markerGroundLayers = from.markerGroundLayers;
    to.markerGroundSlope = from.markerGroundSlope;
    to.markerTransitionTime = from.markerTransitionTime;
    to.markerStayTime = from.markerStayTime;
    to.markerVisibility = from.markerVisibility;

    to.seeThrough = from.seeThrough;
    to.seeThroughOccluderMask = from.seeThroughOccluderMask;
    to.seeThroughOccluderMaskDraw = from.seeThroughOccluderMaskDraw;
    to.seeThroughCheckSize = from.seeThroughCheckSize;
    to.seeThroughCheckInterval = from.seeThroughCheckInterval;
    to.seeThroughCheckPerRenderer = from.seeThroughCheckPerRenderer;
    to.seeThroughMinDepth = from.seeThroughMinDepth;
    to.seeThroughMaxDepth = from.seeThroughMaxDepth;
    to.seeThroughIntensity = from.seeThroughIntensity;
    to.seeThroughTintAlpha = from.seeThroughTintAlpha;
    to.seeThroughTintColor = from.seeThroughTintColor;
    to.seeThroughFactor = from.seeThroughFactor;
    to.seeThroughBorder = from.seeThroughBorder;
    to.seeThroughBorderColor = from.seeThroughBorderColor;
    to.seeThroughBorderWidth = from.seeThroughBorderWidth;
    to.seeThroughVariant = from.seeThroughVariant;
    to.seeThroughClearStencil = from.seeThroughClearStencil;
    to.seeThroughTexture = from.seeThroughTexture;
    to.seeThroughTextureUvSpace = from.seeThroughTextureUvSpace;
    to.seeThroughTextureScale = from.seeThroughTextureScale;
    to.seeThroughSortMode = from.seeThroughSortMode;

    to.flashIntensity = from.flashIntensity;
    to.flashMode = from.flashMode;
    to.flashDuration = from.flashDuration;
    to.flashColor = from.flashColor;
    to.flashRadius = from.flashRadius;
}

}  // namespace

void HighlightProfile::Load(HighlightEffect& effect) const {
    CopyLook(effect, *this);
    effect.UpdateMaterialProperties();
}

void HighlightProfile::Save(const HighlightEffect& effect) { CopyLook(*this, effect); }

std::vector<GlowPassData> HighlightProfile::CloneGlowPasses(const std::vector<GlowPassData>& source) {
    std::vector<GlowPassData> passes(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        passes[i].offset = source[i].offset;
        passes[i].alpha = source[i].alpha;
        passes[i].color = source[i].color;
    }
    return passes;
}

void HighlightProfile::OnValidate() {
    outlineEdgeThreshold = std::clamp(outlineEdgeThreshold, 0.0f, 1.0f);
    for (float* v : {&seeThroughMinDepth, &seeThroughMaxDepth, &seeThroughBorderWidth, &markerGroundSlope,
                     &cameraDistanceFadeNear, &cameraDistanceFadeFar})
        if (*v < 0.0f) *v = 0.0f;
    if (glowPasses.empty()) glowPasses = HighlightEffect::DefaultGlowPasses();
}

}  // namespace orvane
