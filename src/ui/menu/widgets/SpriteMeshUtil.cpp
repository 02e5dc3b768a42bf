/*
 * Maps points into a rect's local space, with the rect's pivot at 0, by one linear formula; the
 * branches only choose the source, its origin and its scale.
 */
#include "ui/menu/widgets/SpriteMeshUtil.h"

#include "engine/rendering/Sprite.h"
#include "ui/RectTransform.h"

namespace orvane {

int32_t SpriteMeshUtil::FitPoints(const engine::Sprite* sprite, engine::Vector2 size, engine::Vector2 pivot,
                                  const std::vector<engine::Vector2>* points, std::vector<engine::Vector2>& output) {
    // Emptied before points is read, so the two must be different vectors.
    output.clear();
    float w = 1.0f, h = 1.0f, nx = 0.5f, ny = 0.5f, kx = 1.0f, ky = 1.0f;
    const std::vector<engine::Vector2>* source = points;
    if (sprite) {
        w = sprite->rect().width();
        h = sprite->rect().height();
        if (points) {
            nx = ny = 0.0f;
            // Cancels the division by w below: x 0.25 in a rect 200 wide with pivot 0.5 gives 50 -
            // 100 = -50.
            kx = w;
            ky = h;
        } else {
            source = &sprite->vertices();
            // A sprite 100 pixels wide, pivot at pixel 50, 100 pixels per unit, in a rect 200 wide
            // with pivot 0: vertex x 0.5 gives 100 + 100 = 200, the right edge.
            nx = sprite->pivot().x / w;
            ny = sprite->pivot().y / h;
            kx = ky = sprite->pixelsPerUnit();
        }
    }
    if (!source) return 0;
    output.reserve(source->size());
    for (const engine::Vector2& p : *source)
        output.emplace_back((kx * size.x / w) * p.x + (nx - pivot.x) * size.x, (ky * size.y / h) * p.y + (ny - pivot.y) * size.y);
    return static_cast<int32_t>(output.size());
}

int32_t SpriteMeshUtil::FitPointsToRect(const engine::Sprite* sprite, const ui::RectTransform& rect,
                                        const std::vector<engine::Vector2>* points, std::vector<engine::Vector2>& output) {
    return FitPoints(sprite, rect.sizeDelta(), rect.pivot(), points, output);
}

}  // namespace orvane
