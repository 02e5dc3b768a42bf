/*
 * Pairs each look setting of the effect with the profile member of the same name and hands both to
 * a callback as pointers to members. The callback decides which side it needs: a field list takes
 * one of them, a copy between effect and profile takes both. Nothing is stored here, and the calls
 * come in the order of the entries.
 */
#pragma once

#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightProfile.h"

namespace orvane {

// Calls f(name, effect member, profile member) for every setting a profile holds, in the profile's
// order: the one list behind a profile's load and save and the look part of both field lists.
template <class F>
void VisitHighlightLook(F&& f) {
// LOOK(outlineWidth) becomes f("outlineWidth", &HighlightEffect::outlineWidth,
// &HighlightProfile::outlineWidth). The spelling must match in both classes or the build fails,
// and it doubles as the content key. Member types differ between entries, so f has to be generic.
#define LOOK(name) f(#name, &HighlightEffect::name, &HighlightProfile::name)
    LOOK(targetMode); LOOK(targetLayerMask); LOOK(nameFilter); LOOK(combineMeshes); LOOK(alphaCutOff);
    LOOK(cullBackFaces); LOOK(normalsMode); LOOK(fadeInDuration); LOOK(fadeOutDuration); LOOK(cameraDistanceFade);
    LOOK(cameraDistanceFadeNear); LOOK(cameraDistanceFadeFar); LOOK(constantWidth); LOOK(overlay); LOOK(overlayMode);
    LOOK(overlayColor); LOOK(overlayAnimationSpeed); LOOK(overlayMinIntensity); LOOK(overlayBlending);
    LOOK(overlayTexture); LOOK(overlayTextureUvSpace); LOOK(overlayTextureScale); LOOK(overlayVisibility);
    LOOK(outline); LOOK(outlineColor); LOOK(outlineColorStyle); LOOK(outlineGradient);
    LOOK(outlineGradientInLocalSpace); LOOK(outlineBlurPasses); LOOK(outlineWidth); LOOK(outlineQuality);
    LOOK(outlineEdgeMode); LOOK(outlineEdgeThreshold); LOOK(outlineDownsampling); LOOK(blurredVisibility);
    LOOK(outlineVisibility); LOOK(outlineDepthPrepass); LOOK(glow); LOOK(glowWidth); LOOK(glowQuality);
    LOOK(glowFastBlur); LOOK(glowDownsampling); LOOK(glowBlurredColor); LOOK(glowVectorFlag); LOOK(glowParamZ);
    LOOK(glowParamW); LOOK(glowVectorY); LOOK(glowVisibility); LOOK(glowBlendMode); LOOK(glowBlendPasses);
    LOOK(glowPasses); LOOK(glowOverObject); LOOK(innerGlow); LOOK(innerGlowWidth); LOOK(innerGlowBlendMode);
    LOOK(innerGlowColor); LOOK(innerGlowVisibility); LOOK(marker); LOOK(markerTexture); LOOK(markerColor);
    LOOK(markerSpinSpeed); LOOK(markerStartScale); LOOK(markerEndScale); LOOK(markerScaleToBounds);
    LOOK(markerOnGround); LOOK(markerGroundRayLength); LOOK(markerGroundLayers); LOOK(markerGroundSlope);
    LOOK(markerTransitionTime); LOOK(markerStayTime); LOOK(markerVisibility); LOOK(seeThrough);
    LOOK(seeThroughOccluderMask); LOOK(seeThroughOccluderMaskDraw); LOOK(seeThroughCheckSize);
    LOOK(seeThroughCheckInterval); LOOK(seeThroughCheckPerRenderer); LOOK(seeThroughMinDepth);
    LOOK(seeThroughMaxDepth); LOOK(seeThroughIntensity); LOOK(seeThroughTintAlpha); LOOK(seeThroughTintColor);
    LOOK(seeThroughFactor); LOOK(seeThroughBorder); LOOK(seeThroughBorderColor); LOOK(seeThroughBorderWidth);
    LOOK(seeThroughVariant); LOOK(seeThroughClearStencil); LOOK(seeThroughTexture); LOOK(seeThroughTextureUvSpace);
    LOOK(seeThroughTextureScale); LOOK(seeThroughSortMode); LOOK(flashIntensity); LOOK(flashMode);
    // The values of a running flash, such as activeFlashColor, are not listed: they are working
    // state that StartFlash copies from these settings or its arguments.
    LOOK(flashDuration); LOOK(flashColor); LOOK(flashRadius);
#undef LOOK
}

}  // namespace orvane
