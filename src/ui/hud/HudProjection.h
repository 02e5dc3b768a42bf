#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/RectTransform.h"

#include <optional>

namespace orvane {

// Where a world position shows on a HUD area: projected by the main camera to the screen, then
// into the area's local space with the HUD root's UI camera.
class HudProjection {
public:
    // The local point of the area under the world position, the screen point first raised by
    // screenOffsetY pixels; none without a main camera, a registered HUD root or an area.
    static std::optional<engine::Vector2> ToLocalPoint(const engine::Vector3& world, const ui::RectTransform* area,
                                                       float screenOffsetY = 0.0f);
    // Puts the element at that point (local position (x, y, 0)); false, the element unmoved, when
    // there is none.
    static bool Place(engine::Transform& element, const engine::Vector3& world, const ui::RectTransform* area);
};

}  // namespace orvane
