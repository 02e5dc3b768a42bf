// The field lists of the highlight's components, profile and values: what content authors, what a
// clone keeps and what a dump shows.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightFieldValues.h"
#include "rendering/highlight/HighlightLook.h"
#include "rendering/highlight/HighlightManager.h"
#include "rendering/highlight/HighlightOccluder.h"
#include "rendering/highlight/HighlightProfile.h"
#include "rendering/highlight/HighlightTrigger.h"

#include "engine/serialization/Fields.h"

namespace orvane {

// Chained calls add one field apiece, and the string is the key the content uses, so renaming a
// key here cuts off values authored under the old one.
void GlowPassData::DescribeFields(engine::Fields<GlowPassData>& f) {
    f("offset", &GlowPassData::offset)("alpha", &GlowPassData::alpha)("color", &GlowPassData::color);
}

// The visitor hands over a name, the effect's member and the profile's member; this list takes the
// third argument and the effect's list takes the second, so both use the same keys for the look.
void HighlightProfile::DescribeFields(engine::Fields<HighlightProfile>& f) {
    VisitHighlightLook([&](const char* name, auto, auto member) { f(name, member); });
}

// The settings a profile does not hold come first, then the look; the events are code's.
void HighlightEffect::DescribeFields(engine::Fields<HighlightEffect>& f) {
    // A setting named here stays with the effect when a profile is loaded, because the look list
    // does not hold it. Moving one into the look list means removing it here, or its key would be
    // described twice.
    f("profile", &HighlightEffect::profile)("copyProfileOnEnable", &HighlightEffect::copyProfileOnEnable)(
        "cameraLayerMask", &HighlightEffect::cameraLayerMask)("drawWhenInvisible", &HighlightEffect::drawWhenInvisible)(
        "renderInReflections", &HighlightEffect::renderInReflections)("gpuInstancing", &HighlightEffect::gpuInstancing)(
        "bakeSkinnedMeshes", &HighlightEffect::bakeSkinnedMeshes)("ignore", &HighlightEffect::ignore)(
        "highlighted", &HighlightEffect::highlighted)("flipInXr", &HighlightEffect::flipInXr)(
        "subMeshMask", &HighlightEffect::subMeshMask)("outlineCompositeTinted", &HighlightEffect::outlineCompositeTinted)(
        "glowCompositeTinted", &HighlightEffect::glowCompositeTinted)("markerCenter", &HighlightEffect::markerCenter);
    VisitHighlightLook([&](const char* name, auto member, auto) { f(name, member); });
}

namespace {

// The picking settings the manager and the trigger share, under the same names.
template <class T>
void DescribePicking(engine::Fields<T>& f) {
    // T needs members with exactly these names, so a picking setting added here has to exist in
    // both HighlightManager and HighlightTrigger.
    f("hoverHighlight", &T::hoverHighlight)("pickCamera", &T::pickCamera)("pickOrigin", &T::pickOrigin)(
        "pickLayers", &T::pickLayers)("minPickDistance", &T::minPickDistance)("maxPickDistance", &T::maxPickDistance)(
        "blockByUi", &T::blockByUi)("clickSelects", &T::clickSelects)("selectedLook", &T::selectedLook)(
        "selectedHoverLook", &T::selectedHoverLook)("exclusiveSelection", &T::exclusiveSelection)(
        "clickToggles", &T::clickToggles)("keepSelectionOnEmptyClick", &T::keepSelectionOnEmptyClick);
}

}  // namespace

void HighlightManager::DescribeFields(engine::Fields<HighlightManager>& f) { DescribePicking(f); }

// The trigger's two own fields follow the shared picking ones, so the common part reads alike in
// both components.
void HighlightTrigger::DescribeFields(engine::Fields<HighlightTrigger>& f) {
    DescribePicking(f);
    f("triggerMode", &HighlightTrigger::triggerMode)("volumeLayers", &HighlightTrigger::volumeLayers);
}

void HighlightOccluder::DescribeFields(engine::Fields<HighlightOccluder>& f) {
    f("maskStyle", &HighlightOccluder::maskStyle)("mode", &HighlightOccluder::mode);
}

}  // namespace orvane
