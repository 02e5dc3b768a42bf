/*
 * Swaps input handlers as the layout changes. Enabling the page ties Action02 to Collapse;
 * Collapse then ties Action03 to Expand and turns off the inputs of the expanded layout, which
 * Expand turns on again. Handlers are registered with this object as owner, and the same owner is
 * given to remove them.
 */
#include "ui/info/chart/ChartLayoutToggle.h"

#include "input/ActionCallbacks.h"
#include "ui/info/chart/ChartScreen.h"
#include "ui/info/chart/ChartView.h"
#include "ui/menu/pages/AnimatedScrollList.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartLayoutToggle, ChartLayoutToggle)

namespace orvane {

namespace {

void SetActionEnabled(inputsys::InputAction* action, bool enabled) {
    if (!action) return;
    if (enabled)
        action->Enable();
    else
        action->Disable();
}

}  // namespace

void ChartLayoutToggle::OnEnable() {
    inputsys::InputAction* submit = UiAction(&UIActions::Action02);
    // Removing first keeps one handler when the page is enabled again; two would run Collapse
    // twice per press.
    RemoveStarted(submit, this);
    AddStarted<ChartLayoutToggle>(submit, this, [](ChartLayoutToggle& self, const CallbackContext& c) { self.Collapse(c); });
}

void ChartLayoutToggle::OnDisable() {
    RemoveStarted(UiAction(&UIActions::Action02), this);
    // A disabled page takes no cancel input either.
    RemoveStarted(UiAction(&UIActions::Action03), this);
    if (Carousel) Carousel->SetAdvanceOnEnable(false);
}

void ChartLayoutToggle::Collapse(const CallbackContext&) {
    SetActionEnabled(UiAction(&UIActions::Action13), false);
    SetActionEnabled(UiAction(&UIActions::Action09), false);
    inputsys::InputAction* cancel = UiAction(&UIActions::Action03);
    // Action02 stays tied while collapsed, so Collapse can run again; without this removal a
    // second Expand handler would pile up on Action03.
    RemoveStarted(cancel, this);
    AddStarted<ChartLayoutToggle>(cancel, this, [](ChartLayoutToggle& self, const CallbackContext& c) { self.Expand(c); });
    if (ExpandedInput) ExpandedInput->set_enabled(false);
    if (CloseListener) CloseListener->SetCloseFlag(false);
    if (Screen && Screen->View) Screen->View->Collapse();
    // Expand leaves this on; OnDisable turns it off.
    if (Carousel) Carousel->SetAdvanceOnEnable(true);
    collapsed_ = true;
}

void ChartLayoutToggle::Expand(const CallbackContext&) {
    if (ExpandedInput) ExpandedInput->set_enabled(true);
    SetActionEnabled(UiAction(&UIActions::Action13), true);
    SetActionEnabled(UiAction(&UIActions::Action09), true);
    // Expand gives up its own handler here, so in the expanded layout cancel no longer leads to
    // it.
    RemoveStarted(UiAction(&UIActions::Action03), this);
    if (CloseListener) CloseListener->SetCloseFlag(true);
    if (Screen && Screen->View) Screen->View->Expand();
    collapsed_ = false;
}

void ChartLayoutToggle::DescribeFields(engine::Fields<ChartLayoutToggle>& f) {
    using T = ChartLayoutToggle;
    f("CloseListener", &T::CloseListener)("ExpandedInput", &T::ExpandedInput)("Screen", &T::Screen)("Carousel", &T::Carousel);
}

}  // namespace orvane
