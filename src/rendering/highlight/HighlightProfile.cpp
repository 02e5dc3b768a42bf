/*
 * Moves a look between a stored profile and a live effect. Load and Save go through the same
 * member list, so a field added there travels both ways. OnValidate then keeps the profile's own
 * values within range.
 */
#include "rendering/highlight/HighlightProfile.h"

#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightLook.h"

#include <algorithm>
#include <type_traits>

namespace orvane {

namespace {

// Copies the look between an effect and a profile; references are shared, the glow passes copied.
template <class To, class From>
void CopyLook(To& to, const From& from) {
    // The type of the target decides the direction at compile time, and each pair of members must
    // be assignable to one another.
    VisitHighlightLook([&](const char*, auto effectMember, auto profileMember) {
        if constexpr (std::is_same_v<To, HighlightEffect>) to.*effectMember = from.*profileMember;
        else to.*profileMember = from.*effectMember;
    });
}

}  // namespace

void HighlightProfile::Load(HighlightEffect& effect) const {
    CopyLook(effect, *this);
    // Must follow the copy, so that the materials are updated from the loaded values.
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
    // A profile left without passes gets the default ones, as the glow draws nothing from an empty
    // list.
    if (glowPasses.empty()) glowPasses = HighlightEffect::DefaultGlowPasses();
}

}  // namespace orvane
