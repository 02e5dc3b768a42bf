#pragma once

#include "character/presentation/variants/SceneVariant.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// A scene object that follows the scene's variant.
class VariantTarget : public engine::MonoBehaviour {
public:
    virtual void Refresh(const ISceneVariantSource& source) = 0;
};

// Active exactly in the listed variants.
class VariantObjectToggle : public VariantTarget {
public:
    std::vector<int32_t> Variants;

    void Refresh(const ISceneVariantSource& source) override;
    void ClearVariants() { Variants.clear(); }
    // Appends the variant unless listed.
    void AddVariant(SceneVariant variant);

    static void DescribeFields(engine::Fields<VariantObjectToggle>& f) { f("Variants", &VariantObjectToggle::Variants); }
};

}  // namespace orvane
