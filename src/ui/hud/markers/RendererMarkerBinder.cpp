/*
 * Forwards the single-target model's renderer to the marker while this binder lives. Bind leaves
 * model null until the whole chain from manager to host to model exists.
 */
#include "ui/hud/markers/RendererMarkerBinder.h"

#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/markers/SingleTargetModel.h"
#include "ui/hud/parts/SingleTargetMarkerHost.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::RendererMarkerBinder, RendererMarkerBinder)

namespace orvane {

bool RendererMarkerBinder::Bind() {
    const engine::Ref<HudPopupSequencer> manager = HudPartLookup::Manager();
    if (!manager || !manager->singleTargetHost || !manager->singleTargetHost->Model) return false;
    model = manager->singleTargetHost->Model;
    const engine::Ref<RendererMarkerBinder> self(this);
    // Hide publishes none here, which SetTarget ignores, so the marker keeps its old target.
    model->Renderer.Subscribe([self](const engine::Ref<engine::Renderer>& renderer) {
        if (self && self->marker) self->marker->SetTarget(renderer);
    }).AddTo(this);
    return true;
}

}  // namespace orvane
