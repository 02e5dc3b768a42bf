#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}
namespace ui {
class RectTransform;
}

namespace orvane {

// Fits sprite points into a rect of a size and pivot.
class SpriteMeshUtil {
public:
    // With a sprite and points: the points are fractions of the rect (0 to 1). With a sprite and no
    // points: the sprite's own vertices (local units). Without a sprite: points of a unit square
    // centred on 0. Clears the output; answers the number of points written.
    static int32_t FitPoints(const engine::Sprite* sprite, engine::Vector2 size, engine::Vector2 pivot,
                             const std::vector<engine::Vector2>* points, std::vector<engine::Vector2>& output);
    // The same with the rect transform's sizeDelta and pivot.
    static int32_t FitPointsToRect(const engine::Sprite* sprite, const ui::RectTransform& rect,
                                   const std::vector<engine::Vector2>* points, std::vector<engine::Vector2>& output);
};

}  // namespace orvane
