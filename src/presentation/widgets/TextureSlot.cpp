/*
 * Stores a texture and puts it on the renderer at the next update, so several changes within a
 * frame cost one write, with the last one winning. The slot starts dirty, so the first update
 * applies even if no texture was set.
 */
#include "presentation/widgets/TextureSlot.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TextureSlot, TextureSlot)

namespace orvane {

void TextureSlot::SetTexture(const engine::Ref<engine::Texture>& texture) {
    if (texture_ == texture) return;
    dirty_ = true;
    texture_ = texture;
}

void TextureSlot::Update() {
    if (!dirty_) return;
    dirty_ = false;
    Apply();
}

void TextureSlot::Apply() {
    if (!Renderer) return;
    if (UsePropertyBlock) {
        if (!block_) block_.emplace();
        // Reading the renderer's current block first keeps its other properties, as setting a
        // block replaces the old one.
        Renderer->GetPropertyBlock(*block_);
        engine::Texture* shown = texture_ ? texture_.get() : engine::Texture2D::whiteTexture();
        block_->SetTexture(kTextureProperty, shown);
        Renderer->SetPropertyBlock(*block_);
    } else if (engine::Material* material = Renderer->sharedMaterial()) {
        // Changes the shared material, and so every renderer that uses it.
        material->set_mainTexture(texture_.get());
    }
}

}  // namespace orvane
