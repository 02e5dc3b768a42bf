/*
 * Gives a test the parts to check that look settings survive a copy or a round trip.
 * HIGHLIGHT_LOOK(X) expands X once for each listed field name, Changer derives a different value
 * from a field's current one, and Same compares two fields. The list carries names only, so the
 * type of each field is deduced when Changer or Same is called with it.
 */
#pragma once
// Every look setting of a highlight, listed apart from the code that copies and serializes them so
// that a setting it forgets shows, and a changer that gives any setting another value.

#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/Object.h"
#include "engine/particles/Gradient.h"
#include "engine/rendering/Texture.h"

#include <memory>
#include <string>
#include <type_traits>

namespace look_settings {

using engine::Ref;

// A value other than v, of v's type.
struct Changer {
    // Made once per Changer, so every texture setting it changes gets the same object and a copy
    // can be compared with it. A second call on a field that already holds it returns the same
    // value.
    Ref<engine::Texture> texture = engine::Object::New<engine::Texture2D>(2, 2);
    // Shared in the same way by the gradient settings.
    std::shared_ptr<engine::Gradient> gradient = std::make_shared<engine::Gradient>();

    // The branch is picked at compile time from the exact type of the field. A type that no test
    // names falls through to the gradient, so it must be convertible from that pointer or the call
    // does not compile.
    template <class T>
    T operator()(const T& v) const {
        // bool has to come before the integral branch, because bool is integral too and v + 3
        // would turn both true and false into true. In the branches below, the colour (1, 1, 1, 1)
        // becomes (0.5, 0.25, 0.5, 0.75), and the layer mask has bit 4 flipped, so 0 becomes 16
        // and 16 becomes 0.
        if constexpr (std::is_same_v<T, bool>) return !v;
        else if constexpr (std::is_floating_point_v<T>) return v + 1.5f;
        else if constexpr (std::is_enum_v<T>) return static_cast<T>(static_cast<int32_t>(v) + 1);
        else if constexpr (std::is_integral_v<T>) return v + 3;
        else if constexpr (std::is_same_v<T, engine::Color>) return engine::Color(v.r * 0.5f, 0.25f, v.b * 0.5f, 0.75f);
        else if constexpr (std::is_same_v<T, engine::LayerMask>) return engine::LayerMask(v.value ^ 0x10);
        else if constexpr (std::is_same_v<T, std::string>) return v + "Changed";
        else if constexpr (std::is_same_v<T, Ref<engine::Texture>>) return texture;
        else return gradient;
    }
};

// For two layer masks this plain overload wins over the template below and compares the stored
// bits.
inline bool Same(const engine::LayerMask& a, const engine::LayerMask& b) { return a.value == b.value; }
template <class T>
bool Same(const T& a, const T& b) {
    // Floats must match exactly, with no tolerance, and shared gradients are equal only when both
    // pointers refer to the same object.
    return a == b;
}

// Every look setting, listed apart from the copying code so that a setting it forgets shows.
#define HIGHLIGHT_LOOK(X)                                                                                            \
    X(targetMode) X(targetLayerMask) X(nameFilter) X(combineMeshes) X(alphaCutOff) X(cullBackFaces) X(normalsMode)   \
    X(fadeInDuration) X(fadeOutDuration) X(cameraDistanceFade) X(cameraDistanceFadeNear) X(cameraDistanceFadeFar)    \
    X(constantWidth) X(overlay) X(overlayMode) X(overlayColor) X(overlayAnimationSpeed) X(overlayMinIntensity)       \
    X(overlayBlending) X(overlayTexture) X(overlayTextureUvSpace) X(overlayTextureScale) X(overlayVisibility)        \
    X(outline) X(outlineColor) X(outlineColorStyle) X(outlineGradient) X(outlineGradientInLocalSpace)                \
    X(outlineBlurPasses) X(outlineWidth) X(outlineQuality) X(outlineEdgeMode) X(outlineEdgeThreshold)                \
    X(outlineDownsampling) X(blurredVisibility) X(outlineVisibility) X(outlineDepthPrepass) X(glow) X(glowWidth)     \
    X(glowQuality) X(glowFastBlur) X(glowDownsampling) X(glowBlurredColor) X(glowVectorFlag) X(glowParamZ)           \
    X(glowParamW) X(glowVectorY) X(glowVisibility) X(glowBlendMode) X(glowBlendPasses) X(glowOverObject)             \
    X(innerGlow) X(innerGlowWidth) X(innerGlowBlendMode) X(innerGlowColor) X(innerGlowVisibility) X(marker)          \
    X(markerTexture) X(markerColor) X(markerSpinSpeed) X(markerStartScale) X(markerEndScale) X(markerScaleToBounds)  \
    X(markerOnGround) X(markerGroundRayLength) X(markerGroundLayers) X(markerGroundSlope) X(markerTransitionTime)     \
    X(markerStayTime) X(markerVisibility) X(seeThrough) X(seeThroughOccluderMask) X(seeThroughOccluderMaskDraw)      \
    X(seeThroughCheckSize) X(seeThroughCheckInterval) X(seeThroughCheckPerRenderer) X(seeThroughMinDepth)            \
    X(seeThroughMaxDepth) X(seeThroughIntensity) X(seeThroughTintAlpha) X(seeThroughTintColor) X(seeThroughFactor)   \
    X(seeThroughBorder) X(seeThroughBorderColor) X(seeThroughBorderWidth) X(seeThroughVariant)                       \
    X(seeThroughClearStencil) X(seeThroughTexture) X(seeThroughTextureUvSpace) X(seeThroughTextureScale)             \
    X(seeThroughSortMode) X(flashIntensity) X(flashMode) X(flashDuration) X(flashColor) X(flashRadius)

}  // namespace look_settings
