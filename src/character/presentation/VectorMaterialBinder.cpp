/*
 * Picks the vector profile entry for the current scene variant and writes an entry's flag, vector
 * and scalar into a material property block.
 */
#include "character/presentation/VectorMaterialBinder.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

std::optional<VectorSettings> VectorMaterialBinder::GetSettings(const ISceneVariantSource& source) const {
    const VectorProfile& profile = *Profile;
    switch (static_cast<int32_t>(source.GetVariant())) {
        case 0: return profile.Entry2;
        case 1: return profile.Entry1;
        case 2: return profile.Entry3;
        case 3: return profile.Entry4;
        // Variant 4 and every value outside 0..3, negative ones included, share Entry5, so the
        // returned optional is always filled.
        default: return profile.Entry5;
    }
}

void VectorMaterialBinder::InitIds() {
    ShaderIdCache::Ensure(EnabledId, EnabledProperty);
    ShaderIdCache::Ensure(VectorId, VectorProperty);
    ShaderIdCache::Ensure(ScalarId, ScalarProperty);
}

void VectorMaterialBinder::WriteSettings(const VectorSettings& settings, engine::MaterialPropertyBlock& block) {
    // Runs before the writes because they use the ids; callers need not call InitIds themselves.
    InitIds();
    block.SetFloat(EnabledId, settings.Enabled ? 1.0f : 0.0f);
    // Only x and y carry settings; z and w are written as 0.
    block.SetVector(VectorId, engine::Vector4(settings.VectorX, settings.VectorY, 0.0f, 0.0f));
    block.SetFloat(ScalarId, settings.Scalar);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::VectorProfile, VectorProfile)
ENGINE_REGISTER_TYPE_NAMED(orvane::VectorMaterialBinder, VectorMaterialBinder)
