/*
 * Sets up a button whose caption and on/off look are independent: labelChoice picks the text once
 * in Setup, while SetState swaps the graphics and can be called again later without touching the
 * text or the listeners.
 */
#include "ui/info/widgets/TwoStateButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::TwoStateButton, TwoStateButton)

namespace orvane {

void TwoStateButton::Setup(bool labelChoice, bool on, std::function<void()> callback) {
    if (label) label->set_text(std::string(labelChoice ? TwoStateLabelA : TwoStateLabelB));
    SetState(on);
    // An empty callback is not registered, since calling an empty std::function throws.
    if (button && callback) button->onClick().AddListener(std::move(callback));
}

void TwoStateButton::SetState(bool on) {
    if (button) button->set_targetGraphic(on ? onGraphic : offGraphic);
    if (onGraphic) onGraphic->gameObject()->SetActive(on);
    if (offGraphic) offGraphic->gameObject()->SetActive(!on);
}

}  // namespace orvane
