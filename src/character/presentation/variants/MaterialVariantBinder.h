#pragma once

#include "character/presentation/variants/VariantTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// Shader property ids looked up once: an id of -1 becomes the property's id, any other stays.
class ShaderIdCache {
public:
    static void Ensure(int32_t& id, std::string_view property) {
        if (id == -1) id = engine::Shader::PropertyToID(property);
    }
};

// A variant target that writes the settings of the current variant into its renderer's property
// block. Settings is the settings type of the subclass's profile entries.
template <typename Settings>
class MaterialVariantBinder : public VariantTarget {
public:
    // The settings of the source's variant; none when the variant has none.
    virtual std::optional<Settings> GetSettings(const ISceneVariantSource& source) const = 0;
    // Looks the shader property ids up.
    virtual void InitIds() = 0;
    virtual void WriteSettings(const Settings& settings, engine::MaterialPropertyBlock& block) = 0;

    void Apply(const ISceneVariantSource& source) { Apply(GetSettings(source)); }

    // The profile entry of a variant: 0 takes entry 2, 1 entry 1, 2 to 4 entries 3 to 5; none for
    // any other value.
    template <typename Profile>
    static const Settings* EntryFor(const Profile& profile, SceneVariant variant) {
        switch (static_cast<int32_t>(variant)) {
            case 0: return &profile.Entry2;
            case 1: return &profile.Entry1;
            case 2: return &profile.Entry3;
            case 3: return &profile.Entry4;
            case 4: return &profile.Entry5;
            default: return nullptr;
        }
    }

    // Nothing without settings or a renderer on the object.
    void Apply(const std::optional<Settings>& settings) {
        if (!settings) return;
        if (!renderer_) renderer_ = gameObject()->template GetComponent<engine::Renderer>();
        if (!renderer_) return;
        if (!block_) block_.emplace();
        renderer_->GetPropertyBlock(*block_);
        WriteSettings(*settings, *block_);
        renderer_->SetPropertyBlock(*block_);
    }

    void Refresh(const ISceneVariantSource& source) override { Apply(source); }

private:
    engine::Ref<engine::Renderer> renderer_;
    std::optional<engine::MaterialPropertyBlock> block_;
};

}  // namespace orvane
