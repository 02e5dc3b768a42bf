/*
 * Pairs a profile asset of five texture-and-float entries with a binder that picks one of them by
 * the scene's variant. GetSettings hands out a copy of the entry, or nothing, and WriteSettings
 * puts such a copy into a property block. The shader ids it writes under are shared by all binders
 * of this type.
 */
#pragma once

#include "character/presentation/variants/MaterialVariantBinder.h"

#include "engine/core/ScriptableObject.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Fields.h"

namespace orvane {

struct TextureSettings {
    engine::Ref<engine::Texture> Texture;
    float Value = 0.0f;

    static void DescribeFields(engine::Fields<TextureSettings>& f) {
        f("Texture", &TextureSettings::Texture)("Value", &TextureSettings::Value);
    }
};

// Five texture settings entries, one per variant.
class TextureProfile : public engine::ScriptableObject {
public:
    TextureSettings Entry1, Entry2, Entry3, Entry4, Entry5;

    static void DescribeFields(engine::Fields<TextureProfile>& f) {
        f("Entry1", &TextureProfile::Entry1)("Entry2", &TextureProfile::Entry2)("Entry3", &TextureProfile::Entry3)(
            "Entry4", &TextureProfile::Entry4)("Entry5", &TextureProfile::Entry5);
    }
};

// Writes a texture and a float of the variant's entry.
class TextureMaterialBinder : public MaterialVariantBinder<TextureSettings> {
public:
    // Both names must match properties the shader declares; a block value under another name does
    // not reach it.
    static constexpr std::string_view TextureProperty = "_VariantTexture";
    static constexpr std::string_view ValueProperty = "_VariantValue";

    engine::Ref<TextureProfile> Profile;

    // Variant 0 takes entry 2, 1 entry 1, 2 to 4 entries 3 to 5; any other value has none.
    std::optional<TextureSettings> GetSettings(const ISceneVariantSource& source) const override;
    void InitIds() override;
    void WriteSettings(const TextureSettings& settings, engine::MaterialPropertyBlock& block) override;

    static void DescribeFields(engine::Fields<TextureMaterialBinder>& f) { f("Profile", &TextureMaterialBinder::Profile); }

    // Static, so one lookup per property serves every instance; -1 stands until InitIds fills it.
    static inline int32_t TextureId = -1;
    static inline int32_t ValueId = -1;
};

}  // namespace orvane
