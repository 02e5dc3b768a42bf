/*
 * Looks up the profile entry for a source's variant and writes its texture and float into a
 * property block.
 */
#include "character/presentation/variants/TextureMaterialBinder.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

std::optional<TextureSettings> TextureMaterialBinder::GetSettings(const ISceneVariantSource& source) const {
    // Profile must be set by now, since it is dereferenced without a check.
    const TextureSettings* entry = EntryFor(*Profile, source.GetVariant());
    return entry ? std::optional<TextureSettings>(*entry) : std::nullopt;
}

void TextureMaterialBinder::InitIds() {
    ShaderIdCache::Ensure(TextureId, TextureProperty);
    ShaderIdCache::Ensure(ValueId, ValueProperty);
}

void TextureMaterialBinder::WriteSettings(const TextureSettings& settings, engine::MaterialPropertyBlock& block) {
    // The ids start at -1, so they are filled here before the writes, even if InitIds was not
    // called earlier.
    InitIds();
    block.SetTexture(TextureId, settings.Texture.get());
    block.SetFloat(ValueId, settings.Value);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TextureProfile, TextureProfile)
ENGINE_REGISTER_TYPE_NAMED(orvane::TextureMaterialBinder, TextureMaterialBinder)
