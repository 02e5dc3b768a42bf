/*
 * Installs the show hook during static initialization. The panel is looked up on each call, so the
 * hook does nothing while there is none.
 */
#include "foundation/hud/IHudRoot.h"
#include "gameplay/status/HudPanelHooks.h"
#include "ui/hud/gauges/AutoHudPanel.h"

namespace orvane {
namespace {

[[maybe_unused]] const bool hudPanelShowRegistered = [] {
    HudPanelHooks::SetShow([] {
        if (const engine::Ref<AutoHudPanel> panel = IHudRoot::CurrentHudPanel()) panel->SetVisible(true);
    });
    return true;
}();

}  // namespace
}  // namespace orvane
