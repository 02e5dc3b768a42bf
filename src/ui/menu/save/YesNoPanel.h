#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"
#include "ui/Button.h"
#include "ui/menu/system/MenuCloseListener.h"

#include <functional>

namespace orvane {

class MenuCloseListener;

// A yes/no question asked in place: yes reports true, no false; the owner closes the panel. While
// enabled it holds the cancel input of the menu behind it (cancel reports false and closes the
// panel) and gives it back when disabled, however it closes.
class YesNoPanel : public engine::MonoBehaviour {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;

    engine::Ref<ui::Button> YesButton;
    engine::Ref<ui::Button> NoButton;
    // The menu behind the panel; without one the panel takes no input.
    engine::Ref<MenuCloseListener> CloseListener;

    // Arms the panel: the focus on yes, each button reporting to this callback only.
    void Open(std::function<void(bool)> callback);
    void OnCancelInput(const CallbackContext& context);
    // Reports false; with a close listener also hides the panel, gives the cancel input back and
    // plays the cancel sound. True when a sound was started.
    bool Cancel();

    bool HoldsCancel() const { return holdsCancel_; }

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<YesNoPanel>& f) {
        f("YesButton", &YesNoPanel::YesButton)("NoButton", &YesNoPanel::NoButton)("CloseListener",
                                                                                &YesNoPanel::CloseListener);
    }

private:
    void ReleaseCancel();

    std::function<void(bool)> callback_;
    bool holdsCancel_ = false;
};

}  // namespace orvane
