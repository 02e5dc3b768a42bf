#include "ui/menu/widgets/InputPanelCloser.h"

#include "input/ActionCallbacks.h"
#include "ui/menu/widgets/PanelCloseRule.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void InputPanelCloser::OnEnable() {
    AddStarted<InputPanelCloser>(UiAction(&UIActions::Action03), this,
                                 [](InputPanelCloser& closer, const auto&) { closer.OnCloseAction(); });
}

void InputPanelCloser::OnDisable() { RemoveStarted(UiAction(&UIActions::Action03), this); }

void InputPanelCloser::OnCloseAction() { ClosePanelWhenNoEntryActive(Entries, Panel, Fallback); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::InputPanelCloser, InputPanelCloser)
