/*
 * Flips a panel between shown and hidden on an input action. Start puts the panel in its
 * configured state before it subscribes, so the first press flips a known state. The subscription
 * is keyed by the object's address, and OnDestroy removes it with the same action and key.
 */
#include "boot/title/PanelToggle.h"

#include "input/ActionCallbacks.h"
#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void PanelToggle::Start() {
    ApplyInitial();
    Bind(*this);
}

void PanelToggle::OnDestroy() { RemoveStarted(UiAction(&UIActions::Action03), this); }

void PanelToggle::Bind(PanelToggle& toggle) {
    AddStarted<PanelToggle>(UiAction(&UIActions::Action03), &toggle, [](PanelToggle& self, const auto&) { self.Toggle(); });
}

void PanelToggle::ApplyInitial() {
    if (Panel) Panel->SetActive(InitiallyActive);
}

void PanelToggle::Toggle() {
    // The state is read from the panel itself, so a change made elsewhere is respected by the next
    // press.
    if (Panel) Panel->SetActive(!Panel->activeSelf());
    SelectableNavigation::Instance()->SelectGameObject(Selection);
}

void PanelToggle::DescribeFields(engine::Fields<PanelToggle>& f) {
    f("InitiallyActive", &PanelToggle::InitiallyActive)("Panel", &PanelToggle::Panel)("Selection", &PanelToggle::Selection);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PanelToggle, PanelToggle)
