#pragma once

#include "engine/serialization/Fields.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"

#include <optional>

namespace orvane {

// Puts one texture on one renderer, through a property block or on its shared material, once per
// frame when it changed.
class TextureSlot : public engine::MonoBehaviour {
public:
    // The texture property the block sets.
    static constexpr const char* kTextureProperty = "_BaseMap";

    engine::Ref<engine::Renderer> Renderer;
    bool UsePropertyBlock = true;

    const engine::Ref<engine::Texture>& Texture() const { return texture_; }
    bool Dirty() const { return dirty_; }

    // Marks the slot for the next frame when the texture differs.
    void SetTexture(const engine::Ref<engine::Texture>& texture);

    static void DescribeFields(engine::Fields<TextureSlot>& f) {
        f("Renderer", &TextureSlot::Renderer)("UsePropertyBlock", &TextureSlot::UsePropertyBlock);
    }

protected:
    void Update() override;

private:
    void Apply();

    std::optional<engine::MaterialPropertyBlock> block_;
    engine::Ref<engine::Texture> texture_;
    bool dirty_ = true;
};

}  // namespace orvane
