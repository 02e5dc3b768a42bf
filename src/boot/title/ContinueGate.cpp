/*
 * Decides from Start whether the continue button can be pressed, by reading the static
 * GameState::SaveExists. That flag has to be settled before this object starts; a later change
 * shows only when Apply runs again.
 */
#include "boot/title/ContinueGate.h"

#include "foundation/state/GameState.h"
#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Selectable.h"

namespace orvane {

void ContinueGate::Apply() {
    if (GameState::SaveExists) {
        if (ContinueButton) ContinueButton->set_interactable(true);
        return;
    }
    if (ContinueButton) ContinueButton->set_interactable(false);
    // The button cannot be pressed now, so the focus is given an object that can take it.
    SelectableNavigation::Instance()->SelectGameObject(Fallback);
}

void ContinueGate::DescribeFields(engine::Fields<ContinueGate>& f) {
    f("ContinueButton", &ContinueGate::ContinueButton)("Fallback", &ContinueGate::Fallback);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ContinueGate, ContinueGate)
