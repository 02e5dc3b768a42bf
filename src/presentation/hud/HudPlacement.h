#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/RectTransform.h"

#include <optional>

namespace orvane {

// Places presentation's markers and labels on a HUD area by the HUD's projection, which the HUD
// sets at load. Without one there is no point: nothing is placed.
class HudPlacement {
public:
    using Projection = std::optional<engine::Vector2>(const engine::Vector3& world, const ui::RectTransform* area,
                                                      float screenOffsetY);

    static void SetProjection(Projection* projection) { projection_ = projection; }

    // The local point of the area under the world position (screen point raised by screenOffsetY
    // pixels); none without a projection or when it finds none.
    static std::optional<engine::Vector2> ToLocalPoint(const engine::Vector3& world, const ui::RectTransform* area,
                                                       float screenOffsetY = 0.0f) {
        return projection_ ? projection_(world, area, screenOffsetY) : std::nullopt;
    }
    // Puts the element at that point (local position (x, y, 0)); false, the element unmoved, when
    // there is none.
    static bool Place(engine::Transform& element, const engine::Vector3& world, const ui::RectTransform* area) {
        const std::optional<engine::Vector2> local = ToLocalPoint(world, area);
        if (!local) return false;
        element.set_localPosition(engine::Vector3(local->x, local->y, 0.0f));
        return true;
    }

private:
    static inline constinit Projection* projection_ = nullptr;
};

}  // namespace orvane
