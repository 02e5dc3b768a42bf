/*
 * Creates the panels and collects their canvases at start, then binds the camera and decides
 * visibility in each tick. Start must create the panels before it gathers canvases, since the
 * search covers only children that exist by then.
 */
#include "ui/hud/gauges/AutoHudPanel.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/hud/HudRoot.h"

#include "event/player/EventScriptPlayer.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

bool HasActiveBody() {
    return CharacterStatusRegistry::HasInstance() && CharacterStatusRegistry::Instance()->ActiveBodyComponent;
}

bool VisibleDuringEvents() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud && hud->sharedState && hud->sharedState->VisibleDuringEvents;
}

}  // namespace

void AutoHudPanel::Start() {
    InstantiatePanels();
    canvases.clear();
    canvases = gameObject()->GetComponentsInChildren<ui::Canvas>();
}

void AutoHudPanel::Tick() {
    // The camera may arrive after Start, so binding waits for it. The flag then stops the canvas
    // settings from being written every frame.
    if (!camerasBound && uiCamera) {
        for (const engine::Ref<ui::Canvas>& canvas : canvases) {
            if (!canvas) continue;
            canvas->set_renderMode(ui::RenderMode::ScreenSpaceCamera);
            canvas->set_planeDistance(PlaneDistance);
            canvas->set_worldCamera(uiCamera);
            canvas->set_sortingOrder(SortingOrder);
        }
        camerasBound = true;
    }
    bool visible = false;
    // Being hidden or having no active body wins over the event exception, which matters only
    // while a script plays.
    if (!hidden && HasActiveBody()) visible = !EventScriptPlayer::IsPlaying() || VisibleDuringEvents();
    ApplyVisible(visible);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AutoHudPanel, AutoHudPanel)
