/*
 * Maps the current scene variant to one entry of the texture profile and writes an entry's texture
 * and value into a material property block.
 */
#include "character/presentation/TextureMaterialBinder.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

std::optional<TextureSettings> TextureMaterialBinder::GetSettings(const ISceneVariantSource& source) const {
    const TextureProfile& profile = *Profile;
    // The first two entries are swapped against the variant numbers: variant 0 gives Entry2 and 1
    // gives Entry1, while from 2 on the entry is the variant plus one.
    switch (static_cast<int32_t>(source.GetVariant())) {
        case 0: return profile.Entry2;
        case 1: return profile.Entry1;
        case 2: return profile.Entry3;
        case 3: return profile.Entry4;
        case 4: return profile.Entry5;
        // A variant outside 0..4 has no settings, so the caller must handle an empty result.
        default: return std::nullopt;
    }
}

void TextureMaterialBinder::InitIds() {
    ShaderIdCache::Ensure(TextureId, TextureProperty);
    ShaderIdCache::Ensure(ValueId, ValueProperty);
}

void TextureMaterialBinder::WriteSettings(const TextureSettings& settings, engine::MaterialPropertyBlock& block) {
    InitIds();
    block.SetTexture(TextureId, settings.Texture.get());
    block.SetFloat(ValueId, settings.Value);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TextureProfile, TextureProfile)
ENGINE_REGISTER_TYPE_NAMED(orvane::TextureMaterialBinder, TextureMaterialBinder)
