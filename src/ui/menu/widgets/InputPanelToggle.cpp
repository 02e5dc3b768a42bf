#include "ui/menu/widgets/InputPanelToggle.h"

#include "input/ActionCallbacks.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void InputPanelToggle::OnEnable() {
    AddStarted<InputPanelToggle>(UiAction(&UIActions::Action11), this,
                                 [](InputPanelToggle& toggle, const auto&) { toggle.Toggle(); });
}

void InputPanelToggle::OnDisable() { RemoveStarted(UiAction(&UIActions::Action11), this); }

void InputPanelToggle::Toggle() { gameObject()->SetActive(!gameObject()->activeSelf()); }

void InputPanelToggle::ApplyVisible() { gameObject()->SetActive(Visible); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::InputPanelToggle, InputPanelToggle)
