/*
 * Keeps a graphic beside a renderer, refreshing its colour and position every frame once SetTarget
 * has stored the renderer.
 */
#include "ui/hud/markers/RendererMarker.h"

#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::RendererMarker, RendererMarker)

namespace orvane {

void RendererMarker::SetTarget(const engine::Ref<engine::Renderer>& renderer) {
    if (!renderer) return;
    Place(*renderer);
    target = renderer;
}

void RendererMarker::Place(const engine::Renderer& renderer) {
    // A renderer at (1, 2, 0) puts the marker at (1.25, 2.6, 0).
    HudPartLookup::Place(*transform(), renderer.transformPtr()->position() + PointOffset);
}

void RendererMarker::Tick() {
    if (!target) return;
    if (graphic)
        graphic->set_color(target->enabled() ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    Place(*target);
}

}  // namespace orvane
