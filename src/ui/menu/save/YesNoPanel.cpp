/*
 * Routes the two buttons and the cancel action into one callback. Open installs the callback and
 * the button listeners, while OnEnable takes the cancel action and lowers the listener's close
 * flag, so Open alone does not take cancel. OnDisable and Cancel both give the action back through
 * ReleaseCancel, and holdsCancel_ remembers whether the flag still has to be raised there.
 */
#include "ui/menu/save/YesNoPanel.h"

#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::YesNoPanel, YesNoPanel)

namespace orvane {

void YesNoPanel::Open(std::function<void(bool)> callback) {
    callback_ = std::move(callback);
    if (YesButton) SelectableNavigation::Instance()->SelectGameObject(YesButton->gameObject());
    engine::Ref<YesNoPanel> self(this);
    for (const auto& [button, answer] : {std::pair{YesButton, true}, std::pair{NoButton, false}}) {
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, answer = answer] {
            if (self && self->callback_) self->callback_(answer);
        });
    }
}

void YesNoPanel::OnEnable() {
    if (!CloseListener) return;
    inputsys::InputAction* cancel = UiAction(&UIActions::Action03);
    // Removing first keeps a repeated enable from leaving two handlers, which would answer one
    // press twice.
    RemovePerformed(cancel, this);
    AddPerformed<YesNoPanel>(cancel, this, [](YesNoPanel& panel, const CallbackContext& c) { panel.OnCancelInput(c); });
    holdsCancel_ = true;
    CloseListener->SetCloseFlag(false);
}

void YesNoPanel::OnDisable() { ReleaseCancel(); }

void YesNoPanel::OnCancelInput(const CallbackContext&) { Cancel(); }

bool YesNoPanel::Cancel() {
    if (callback_) callback_(false);
    if (!CloseListener) return false;
    // Deactivating the object below runs OnDisable, which then finds holdsCancel_ already cleared
    // and leaves the flag alone.
    ReleaseCancel();
    gameObject()->SetActive(false);
    CloseListener->SetCloseFlag(true);
    if (!AssetManager::HasInstance()) return false;
    const auto sound = AssetManager::Instance()->GetAssetSlot05();
    SoundHelper::PlayInterfaceSound(sound);
    return static_cast<bool>(sound);
}

void YesNoPanel::ReleaseCancel() {
    RemovePerformed(UiAction(&UIActions::Action03), this);
    if (!holdsCancel_) return;
    holdsCancel_ = false;
    if (CloseListener) CloseListener->SetCloseFlag(true);
}

}  // namespace orvane
