/*
 * Passes each exit published by the guide's exit model on to the marker. Start does the lookup
 * once and binds nothing if the guide or its model is not there yet. The shared pointer kept in
 * model holds the exit model alive along with the binder.
 */
#include "ui/hud/guide/RouteExitBinder.h"

#include "ui/hud/guide/RouteExitMarker.h"
#include "ui/hud/guide/RouteExitModel.h"
#include "ui/hud/parts/ObjectiveGuide.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::RouteExitBinder, RouteExitBinder)

namespace orvane {

void RouteExitBinder::DescribeFields(engine::Fields<RouteExitBinder>& f) { f("marker", &RouteExitBinder::marker); }

void RouteExitBinder::Start() {
    const engine::Ref<ObjectiveGuide> guide = ObjectiveGuide::OfHud();
    if (!guide || !guide->ExitModel) return;
    model = guide->ExitModel;
    const engine::Ref<RouteExitBinder> self(this);
    model->Exit
        .Subscribe([self](const engine::Ref<engine::GameObject>& exit) {
            if (self && self->marker) self->marker->SetTarget(exit);
        })
        .AddTo(this);
}

}  // namespace orvane
