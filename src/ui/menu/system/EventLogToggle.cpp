/*
 * Lets the player read the event log from inside a menu and gives the menu back afterwards.
 * OnEnable ties the backlog action to Open, which turns two menu actions off, ties cancel to Close
 * and has the event player show its panel; Close reverses this. The flag on CloseListener is what
 * keeps MenuCloseListener from closing the menu meanwhile.
 */
#include "ui/menu/system/EventLogToggle.h"

#include "event/player/EventScriptPlayer.h"
#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EventLogToggle, EventLogToggle)

namespace orvane {

namespace {

// Each action is checked on its own, so a missing one does not stop the other from switching.
void SetMenuActionsEnabled(bool enabled) {
    for (inputsys::InputAction* action : {UiAction(&UIActions::Action13), UiAction(&UIActions::Action09)}) {
        if (!action) continue;
        if (enabled)
            action->Enable();
        else
            action->Disable();
    }
}

}  // namespace

void EventLogToggle::OnEnable() {
    inputsys::InputAction* backlog = UiAction(&UIActions::Action14);
    RemoveStarted(backlog, this);
    AddStarted<EventLogToggle>(backlog, this, [](EventLogToggle& self, const CallbackContext& c) { self.Open(c); });
}

void EventLogToggle::OnDisable() { RemoveStarted(UiAction(&UIActions::Action14), this); }

void EventLogToggle::Open(const CallbackContext&) {
    // Without an event player there is no log to show.
    if (ModalMessageDialog::IsOpen() || !EventScriptPlayer::HasInstance()) return;
    SetMenuActionsEnabled(false);
    inputsys::InputAction* cancel = UiAction(&UIActions::Action03);
    // Open can run again before Close, so the earlier handler is dropped first and one cancel
    // press calls Close once.
    RemoveStarted(cancel, this);
    AddStarted<EventLogToggle>(cancel, this, [](EventLogToggle& self, const CallbackContext& c) { self.Close(c); });
    if (Behaviour) Behaviour->set_enabled(false);
    if (CloseListener) CloseListener->SetCloseFlag(false);
    const auto player = EventScriptPlayer::Instance();
    // A panel that is already showing still gets the setup above, so cancel can close it, but
    // there is no second sound or opening.
    if (player->IsListPanelActive()) return;
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot07());
    player->OpenBacklogPanel();
}

void EventLogToggle::Close(const CallbackContext&) {
    if (!EventScriptPlayer::HasInstance()) return;
    const auto player = EventScriptPlayer::Instance();
    // Without an active panel nothing is restored; inputs, behaviour and flag are handed back only
    // together with closing the log.
    if (!player->IsListPanelActive()) return;
    player->CloseBacklogPanel();
    if (Behaviour) Behaviour->set_enabled(true);
    SetMenuActionsEnabled(true);
    RemoveStarted(UiAction(&UIActions::Action03), this);
    if (CloseListener) CloseListener->SetCloseFlag(true);
}

void EventLogToggle::DescribeFields(engine::Fields<EventLogToggle>& f) {
    f("CloseListener", &EventLogToggle::CloseListener)("Behaviour", &EventLogToggle::Behaviour);
}

}  // namespace orvane
