/*
 * Looks up the profile entry for a source's variant and writes its switch, vector and scalar into
 * a property block.
 */
#include "character/presentation/variants/VectorMaterialBinder.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

std::optional<VectorSettings> VectorMaterialBinder::GetSettings(const ISceneVariantSource& source) const {
    const VectorSettings* entry = EntryFor(*Profile, source.GetVariant());
    // The fallback means the result always holds a value, so a variant such as 7 still gives
    // settings: those of entry 5.
    return entry ? *entry : Profile->Entry5;
}

void VectorMaterialBinder::InitIds() {
    ShaderIdCache::Ensure(EnabledId, EnabledProperty);
    ShaderIdCache::Ensure(VectorId, VectorProperty);
    ShaderIdCache::Ensure(ScalarId, ScalarProperty);
}

void VectorMaterialBinder::WriteSettings(const VectorSettings& settings, engine::MaterialPropertyBlock& block) {
    InitIds();
    block.SetFloat(EnabledId, settings.Enabled ? 1.0f : 0.0f);
    // The entry has two components only; z and w are written as 0.
    block.SetVector(VectorId, engine::Vector4(settings.VectorX, settings.VectorY, 0.0f, 0.0f));
    block.SetFloat(ScalarId, settings.Scalar);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::VectorProfile, VectorProfile)
ENGINE_REGISTER_TYPE_NAMED(orvane::VectorMaterialBinder, VectorMaterialBinder)
