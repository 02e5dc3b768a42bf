#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/MaskableGraphic.h"

#include <vector>

namespace orvane {

// Draws its sprite with the sprite's own mesh (outline, uv, triangles) fitted into its rect, so a
// non-rectangular icon has no transparent corners. Without a sprite it draws the plain quad.
class SpriteMeshGraphic : public ui::MaskableGraphic {
public:
    engine::Ref<engine::Sprite> Sprite;

    void SetSprite(engine::Ref<engine::Sprite> sprite);
    engine::Ref<engine::Texture> mainTexture() const override;
    engine::Ref<engine::Texture> MainTexture() const { return mainTexture(); }
    void SetNativeSize() override;
    const std::vector<engine::Vector2>& FittedPoints() const { return fitted_; }

    void OnPopulateMesh(ui::VertexHelper& vh) override;

    static void DescribeFields(engine::Fields<SpriteMeshGraphic>& f) { f("Sprite", &SpriteMeshGraphic::Sprite); }

private:
    std::vector<engine::Vector2> fitted_;
};

}  // namespace orvane
