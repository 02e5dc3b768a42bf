/*
 * Switches an object by looking the source's variant up in the toggle's list, which grows without
 * duplicates.
 */
#include "character/presentation/variants/VariantTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void VariantObjectToggle::Refresh(const ISceneVariantSource& source) {
    const int32_t variant = static_cast<int32_t>(source.GetVariant());
    // With Variants {1, 3}, variant 3 activates the object and variant 0 deactivates it; an empty
    // list deactivates it for every variant.
    gameObject()->SetActive(std::find(Variants.begin(), Variants.end(), variant) != Variants.end());
}

void VariantObjectToggle::AddVariant(SceneVariant variant) {
    const int32_t value = static_cast<int32_t>(variant);
    if (std::find(Variants.begin(), Variants.end(), value) == Variants.end()) Variants.push_back(value);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::VariantObjectToggle, VariantObjectToggle)
