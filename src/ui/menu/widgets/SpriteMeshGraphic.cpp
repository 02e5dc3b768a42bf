/*
 * Builds the graphic's mesh from the sprite's own vertices, uvs and triangles. Setting a sprite
 * marks the graphic dirty; the mesh build then fits the vertices into the rect through
 * SpriteMeshUtil and pairs them by index with the uvs and triangles.
 */
#include "ui/menu/widgets/SpriteMeshGraphic.h"

#include "ui/menu/widgets/SpriteMeshUtil.h"

#include "engine/core/TypeRegistry.h"
#include "ui/RectTransform.h"
#include "ui/VertexHelper.h"

namespace orvane {

void SpriteMeshGraphic::SetSprite(engine::Ref<engine::Sprite> sprite) {
    Sprite = std::move(sprite);
    SetAllDirty();
}

engine::Ref<engine::Texture> SpriteMeshGraphic::mainTexture() const {
    const engine::Sprite* sprite = Sprite.get();
    return sprite && sprite->texture() ? engine::Ref<engine::Texture>(sprite->texture()) : engine::Ref<engine::Texture>();
}

void SpriteMeshGraphic::SetNativeSize() {
    const engine::Sprite* sprite = Sprite.get();
    if (!sprite) return;
    rectTransform()->set_sizeDelta(engine::Vector2(sprite->rect().width(), sprite->rect().height()));
}

void SpriteMeshGraphic::OnPopulateMesh(ui::VertexHelper& vh) {
    const engine::Sprite* sprite = Sprite.get();
    if (!sprite) {
        MaskableGraphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    // Null points select the sprite's own vertices, written in their own order, which lets the uvs
    // and the triangle indices be used unchanged.
    SpriteMeshUtil::FitPointsToRect(sprite, *rectTransform(), nullptr, fitted_);
    const std::vector<engine::Vector2>& uv = sprite->uv();
    const std::vector<uint16_t>& triangles = sprite->triangles();
    const engine::Color32 colour(color());
    for (size_t i = 0; i < fitted_.size(); ++i) {
        const engine::Vector2 coordinate = i < uv.size() ? uv[i] : engine::Vector2();
        vh.AddVert(engine::Vector3(fitted_[i].x, fitted_[i].y, 0.0f), colour, engine::Vector4(coordinate.x, coordinate.y, 0.0f, 0.0f));
    }
    // Testing i + 2 drops an incomplete last triple and copes with an empty list: 7 indices give
    // two triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SpriteMeshGraphic, SpriteMeshGraphic)
