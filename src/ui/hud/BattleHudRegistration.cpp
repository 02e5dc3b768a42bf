/*
 * Hands BattleHud a table of captureless lambdas during static initialisation, so battle code can
 * work the HUD panel, the notices and the cut-in through function slots. Each lambda receives the
 * object it acts on, so the table itself holds no HUD state. Cut-in loading and playing are only
 * started here; the flow learns that a cut-in has ended by polling CutInFinished.
 */
#include "flow/battle/BattleHud.h"
#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/windows/BattleCutInPanel.h"
#include "ui/hud/windows/BattleNotice.h"

namespace orvane {
namespace {

// The battle flow drives the panel host, the notices and the cut-in through these.
[[maybe_unused]] const bool battleHudHooksRegistered = [] {
    // Designated initialisers have to follow the order in which the hook struct declares its
    // members, so a new hook goes in at its declared place.
    BattleHud::SetHooks({
        .SetPanelHidden = [](const engine::Ref<AutoHudPanel>& panel, bool hidden) { panel->hidden = hidden; },
        .ShowOverridePart =
            [](const engine::Ref<AutoHudPanel>& panel, bool shown) {
                if (panel->panelInstanceB) panel->panelInstanceB->SetActive(shown);
            },
        .IncrementNotice = [](const engine::Ref<BattleNotice>& notice) { notice->Increment(); },
        .LoadCutInSide =
            [](const engine::Ref<BattleCutInPanel>& panel, BattleCameraDirector& director, bool sideB) {
                // Forget detaches the load, so this hook returns before the chosen side is ready.
                auto prepare = sideB ? panel->LoadSideBAsync(director) : panel->LoadSideAAsync(director);
                prepare.Forget();
            },
        .PlayCutIn = [](const engine::Ref<BattleCutInPanel>& panel, BattleCameraDirector& director,
                        float seconds) { panel->PlayAsync(director, seconds).Forget(); },
        .CutInFinished = [](const engine::Ref<BattleCutInPanel>& panel) { return panel->isFinished; },
        .CloseCutIn = [](const engine::Ref<BattleCutInPanel>& panel) { panel->Close(); },
    });
    return true;
}();

}  // namespace
}  // namespace orvane
