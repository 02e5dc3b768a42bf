/*
 * Fills a button row's texts, hooks up its click and switches its root object on or off, directly
 * or by message.
 */
#include "ui/info/widgets/LabeledButton.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LabeledButton, LabeledButton)

namespace orvane {

void LabeledButton::Setup(const std::string& labelText, bool flag, std::function<void()> action) {
    if (label) label->set_text(labelText);
    if (stateText) stateText->set_text(std::string(flag ? StateTextOn : StateTextOff));
    // Without a button the texts are still set, but the action is dropped.
    if (!button) return;
    // Each set-up adds one more listener: a row set up twice runs both actions on a click.
    button->onClick().AddListener([action = std::move(action)] {
        if (action) action();
    });
}

void LabeledButton::SetVisible(bool flag) {
    if (root) root->SetActive(flag);
}

void LabeledButton::Show() {
    // Show and Hide check the root's own active flag first, so a repeated call changes nothing;
    // SetVisible sets it unconditionally.
    if (root && !root->activeSelf()) root->SetActive(true);
}

void LabeledButton::Hide() {
    if (root && root->activeSelf()) root->SetActive(false);
}

void LabeledButton::RegisterMessages(engine::MessageTable<LabeledButton>& m) {
    // These names are how the methods are reached by message, so they must match what senders use.
    m.Add("SetVisible", &LabeledButton::SetVisible).Add("Show", &LabeledButton::Show).Add("Hide", &LabeledButton::Hide);
}

}  // namespace orvane
