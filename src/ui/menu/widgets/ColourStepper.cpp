/*
 * Moves a colour mark along three graphics as the UI step action fires. Init fills graphics_ and
 * paints the first mark, so it has to run before stepping; each step then repaints the old and the
 * new graphic through Colour.
 */
#include "ui/menu/widgets/ColourStepper.h"

#include "input/ActionCallbacks.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "ui/Graphic.h"

namespace orvane {

void ColourStepper::DescribeFields(engine::Fields<ColourStepper>& f) {
    f("Graphic0", &ColourStepper::Graphic0)("Graphic1", &ColourStepper::Graphic1)("Graphic2", &ColourStepper::Graphic2)(
        "ExtraObject", &ColourStepper::ExtraObject);
}

void ColourStepper::OnEnable() {
    AddStarted<ColourStepper>(UiAction(&UIActions::Action10), this, [](ColourStepper& stepper, const auto& context) {
        // The step action is a two-way vector; its horizontal part gives the direction.
        stepper.Step(context.template ReadValue<engine::Vector2>().x);
    });
}

// Taken off again, so that enabling twice does not step twice.
void ColourStepper::OnDisable() { RemoveStarted(UiAction(&UIActions::Action10), this); }

void ColourStepper::Init() {
    graphics_ = {Graphic0, Graphic1, Graphic2};
    Colour(0, MarkedColour);
    if (ExtraObject) ExtraObject->SetActive(true);
}

void ColourStepper::Step(float value) {
    // The ends don't wrap: from 2 a step right stays at 2, and from 0 a step left gives -1 and
    // returns below.
    const int32_t next = value > 0.0f ? (index_ < 2 ? index_ + 1 : index_) : index_ - 1;
    if (next < 0) return;
    // Plain before marked matters at the right end, where both calls hit the same graphic and the
    // mark must win.
    Colour(index_, PlainColour);
    index_ = next;
    Colour(index_, MarkedColour);
}

void ColourStepper::Colour(int32_t index, engine::Color colour) const {
    // An unset graphic is skipped, yet its index still counts as a step.
    if (const auto& graphic = graphics_[index]) graphic->set_color(colour);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ColourStepper, ColourStepper)
