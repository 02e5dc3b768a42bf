/*
 * Writes one stretch factor into one scale axis of each target, once on enabling and again
 * whenever the canvases are about to render, so a resized window is followed without an event.
 */
#include "ui/menu/widgets/AspectScaler.h"

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE_NAMED(orvane::AspectScaler, AspectScaler)

namespace orvane {

// A 1920x1440 screen gives 0.75 / 0.5625 = 1.33; 2560x1080 gives 0.75, which is raised to 1, so
// art is never shrunk.
float AspectScaler::Factor() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A screen without a size (a minimised window) leaves the art as it is.
    if (!(width > 0.0f) || !(height > 0.0f)) return 1.0f;
    return std::max(1.0f, height / width / ReferenceRatio);
}

void AspectScaler::Apply() {
    const float factor = Factor();
    for (const engine::Ref<engine::Transform>* target : {&VerticalTarget1, &VerticalTarget2}) {
        if (!*target) continue;
        engine::Vector3 scale = (*target)->localScale();
        // Assigned, not multiplied, so repeated calls don't add up; the other axes keep their
        // values.
        scale.y = factor;
        (*target)->set_localScale(scale);
    }
    for (const engine::Ref<engine::Transform>* target : {&HorizontalTarget1, &HorizontalTarget2}) {
        if (!*target) continue;
        engine::Vector3 scale = (*target)->localScale();
        scale.x = factor;
        (*target)->set_localScale(scale);
    }
}

void AspectScaler::OnEnable() {
    Apply();
    const engine::Ref<AspectScaler> self(this);
    // Removing first keeps a single handler however often this runs.
    ui::Canvas::willRenderCanvases().RemoveOwner(this);
    ui::Canvas::willRenderCanvases().Add(
        [self] {
            if (self) self->Apply();
        },
        this);
}

// The targets keep the last scale they were given.
void AspectScaler::OnDisable() { ui::Canvas::willRenderCanvases().RemoveOwner(this); }

}  // namespace orvane
