/*
 * Subscribes the arrow view to the direction held by the HUD guide's model, so each published
 * direction reaches the view as a float.
 */
#include "ui/hud/guide/DirectionArrowBinder.h"

#include "ui/hud/guide/DirectionArrowModel.h"
#include "ui/hud/guide/DirectionArrowView.h"
#include "ui/hud/parts/ObjectiveGuide.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DirectionArrowBinder, DirectionArrowBinder)

namespace orvane {

void DirectionArrowBinder::DescribeFields(engine::Fields<DirectionArrowBinder>& f) {
    f("view", &DirectionArrowBinder::view);
}

void DirectionArrowBinder::Start() {
    const engine::Ref<ObjectiveGuide> guide = ObjectiveGuide::OfHud();
    // The guide and its model must exist by now, since binding is tried only once. Without them
    // the view receives no direction.
    if (!guide || !guide->ArrowModel) return;
    model = guide->ArrowModel;
    const engine::Ref<DirectionArrowBinder> self(this);
    model->Direction
        .Subscribe([self](const std::int32_t& d) {
            if (self && self->view) self->view->Apply(static_cast<float>(d));
        })
        .AddTo(this);
}

}  // namespace orvane
