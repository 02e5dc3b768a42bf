#include "ui/info/widgets/LabeledButton.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LabeledButton, LabeledButton)

namespace orvane {

void LabeledButton::Setup(const std::string& labelText, bool flag, std::function<void()> action) {
    if (label) label->set_text(labelText);
    if (stateText) stateText->set_text(std::string(flag ? StateTextOn : StateTextOff));
    if (!button) return;
    // One click runs the action of the last set-up only; listeners added elsewhere stay.
    if (hasListener_) button->onClick().RemoveListener(listener_);
    listener_ = button->onClick().AddListener([action = std::move(action)] {
        if (action) action();
    });
    hasListener_ = true;
}

void LabeledButton::SetVisible(bool flag) {
    if (root) root->SetActive(flag);
}

void LabeledButton::Show() {
    if (root && !root->activeSelf()) root->SetActive(true);
}

void LabeledButton::Hide() {
    if (root && root->activeSelf()) root->SetActive(false);
}

}  // namespace orvane
