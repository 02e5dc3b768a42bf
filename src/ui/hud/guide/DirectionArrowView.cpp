/*
 * Puts the arrow at x -786.5 turned by 180 degrees for a negative direction, else at x 786.5
 * unrotated, so a zero direction counts as right.
 */
#include "ui/hud/guide/DirectionArrowView.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DirectionArrowView, DirectionArrowView)

namespace orvane {

void DirectionArrowView::Apply(float direction) {
    if (!arrow || !arrow->gameObject()) return;
    const bool left = direction < 0.0f;
    arrow->set_anchoredPosition(engine::Vector2(left ? -EdgeX : EdgeX, ArrowY));
    arrow->set_eulerAngles(engine::Vector3(0.0f, 0.0f, left ? 180.0f : 0.0f));
}

}  // namespace orvane
