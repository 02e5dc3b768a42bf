/*
 * Pairs a profile asset of five vector entries with a binder that picks one of them by the scene's
 * variant. GetSettings copies the entry out, and WriteSettings turns the copy into two floats and
 * a four-component vector in a property block. The shader ids it writes under are shared by all
 * binders of this type.
 */
#pragma once

#include "character/presentation/variants/MaterialVariantBinder.h"

#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The initial values below hold for an entry whose fields are not set otherwise.
struct VectorSettings {
    bool Enabled = true;
    float Scalar = 0.06f;
    float VectorX = 0.07f;
    float VectorY = 0.01f;

    // Fills z with 0, so the default entry gives (0.07, 0.01, 0).
    engine::Vector3 AsVector3() const { return {VectorX, VectorY, 0.0f}; }

    static void DescribeFields(engine::Fields<VectorSettings>& f) {
        f("Enabled", &VectorSettings::Enabled)("Scalar", &VectorSettings::Scalar)("VectorX", &VectorSettings::VectorX)(
            "VectorY", &VectorSettings::VectorY);
    }
};

// Five vector settings entries, one per variant.
class VectorProfile : public engine::ScriptableObject {
public:
    VectorSettings Entry1, Entry2, Entry3, Entry4, Entry5;

    static void DescribeFields(engine::Fields<VectorProfile>& f) {
        f("Entry1", &VectorProfile::Entry1)("Entry2", &VectorProfile::Entry2)("Entry3", &VectorProfile::Entry3)(
            "Entry4", &VectorProfile::Entry4)("Entry5", &VectorProfile::Entry5);
    }
};

// Writes an on/off float, a vector and a scalar of the variant's entry.
class VectorMaterialBinder : public MaterialVariantBinder<VectorSettings> {
public:
    // The three names must match properties the shader declares; a block value under another name
    // does not reach it.
    static constexpr std::string_view EnabledProperty = "_VariantEnabled";
    static constexpr std::string_view VectorProperty = "_VariantVector";
    static constexpr std::string_view ScalarProperty = "_VariantScalar";

    engine::Ref<VectorProfile> Profile;

    // Variant 0 takes entry 2, 1 entry 1, 2 to 4 entries 3 to 5, any other value entry 5.
    std::optional<VectorSettings> GetSettings(const ISceneVariantSource& source) const override;
    void InitIds() override;
    void WriteSettings(const VectorSettings& settings, engine::MaterialPropertyBlock& block) override;

    static void DescribeFields(engine::Fields<VectorMaterialBinder>& f) { f("Profile", &VectorMaterialBinder::Profile); }

    // Static, so one lookup per property serves every instance; -1 stands until InitIds fills it.
    static inline int32_t EnabledId = -1;
    static inline int32_t VectorId = -1;
    static inline int32_t ScalarId = -1;
};

}  // namespace orvane
