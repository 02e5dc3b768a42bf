/*
 * Turns two input actions into closing a menu. Both handlers end in the virtual Close, so a
 * derived listener can change what they do. Close checks the flag and the message dialog, resumes
 * the world outside the title scene, hides the menu object and plays a sound. The flag is shared
 * state: EventLogToggle clears it while its log is open.
 */
#include "ui/menu/system/MenuCloseListener.h"

#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "input/ActionCallbacks.h"
#include "input/InputLock.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MenuCloseListener, MenuCloseListener)

namespace orvane {

void MenuCloseListener::OnEnable() {
    // Each enabling starts with the flag set, so a clear left over from an earlier showing cannot
    // keep the menu from closing.
    closeFlag_ = true;
    inputsys::InputAction* cancel = UiAction(&UIActions::Action03);
    inputsys::InputAction* menu = UiAction(&UIActions::Action12);
    RemoveStarted(cancel, this);
    RemoveStarted(menu, this);
    AddStarted<MenuCloseListener>(cancel, this, [](MenuCloseListener& self, const CallbackContext& c) { self.OnCancel(c); });
    AddStarted<MenuCloseListener>(menu, this,
                                  [](MenuCloseListener& self, const CallbackContext& c) { self.OnMenuAction(c); });
}

void MenuCloseListener::OnDisable() {
    RemoveStarted(UiAction(&UIActions::Action03), this);
    RemoveStarted(UiAction(&UIActions::Action12), this);
}

void MenuCloseListener::OnCancel(const CallbackContext&) { Close(); }

void MenuCloseListener::OnMenuAction(const CallbackContext&) { Close(); }

void MenuCloseListener::Close() {
    if (!closeFlag_ || ModalMessageDialog::IsOpen()) return;
    if (engine::SceneManager::GetActiveScene().name() != TitleSceneName) {
        GlobalGameState::GetWorldPause();
        if (auto pause = GlobalGameState::WorldPause()) pause->Resume();
        // While an event plays the UI lock stays, so closing a menu over it does not hand gameplay
        // input back in the middle of the event.
        if (!EventScriptPlayer::IsPlaying()) ReleaseGameplayLock();
    }
    if (MenuObject) MenuObject->SetActive(false);
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot10());
}

void MenuCloseListener::ReleaseGameplayLock() { InputHub::RemoveLock(InputLock::Ui); }

// For derived listeners that step back without closing; it plays slot 05, while Close plays slot
// 10.
void MenuCloseListener::PlayBackSound() {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot05());
}

void MenuCloseListener::DescribeFields(engine::Fields<MenuCloseListener>& f) {
    f("MenuObject", &MenuCloseListener::MenuObject);
}

}  // namespace orvane
