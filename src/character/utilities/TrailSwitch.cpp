/*
 * Passes scene messages on to a mesh trail, where enabling switches on both the component and its
 * emission.
 */
#include "character/utilities/TrailSwitch.h"

namespace orvane {

bool TrailSwitch::IsActive() const { return Trail->isActiveAndEnabled(); }

void TrailSwitch::Enable(bool restart) {
    Trail->set_enabled(true);
    Trail->emit = true;
    if (restart) OnRestart();
}

void TrailSwitch::Restart() {
    Enable(true);
    // Clearing comes after Enable, so points present once the restart hook has run are dropped as
    // well.
    Trail->Clear();
}

void TrailSwitch::StopEmitting() { Trail->emit = false; }

void TrailSwitch::Disable() { Trail->set_enabled(false); }

void TrailSwitch::RegisterMessages(engine::MessageTable<TrailSwitch>& m) {
    m.Add("Enable", &TrailSwitch::Enable)
        .Add("Restart", &TrailSwitch::Restart)
        .Add("StopEmitting", &TrailSwitch::StopEmitting)
        .Add("Disable", &TrailSwitch::Disable);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TrailSwitch, TrailSwitch)
