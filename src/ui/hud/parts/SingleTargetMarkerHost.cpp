/*
 * Opens a marker window through the HUD, creates the model that can show or hide it, and then
 * places the host on the HUD's manager. The model's callback goes through the host to reach the
 * window.
 */
#include "ui/hud/parts/SingleTargetMarkerHost.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/ModelFactory.h"
#include "ui/hud/markers/SingleTargetModel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SingleTargetMarkerHost, SingleTargetMarkerHost)

namespace orvane {

task::Task<void> SingleTargetMarkerHost::StartAsync() {
    const engine::Ref<SingleTargetMarkerHost> self(this);
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud()) {
        engine::Ref<engine::GameObject> window = co_await hud->OpenWindowAsync(WindowName, transform(), false);
        // The host can be destroyed while the window opens, so its members are used only after
        // this check.
        if (!self) co_return;
        Window = std::move(window);
    }
    static ModelFactory<std::shared_ptr<SingleTargetModel>> factory(
        [] { return std::make_shared<SingleTargetModel>(); });
    Model = factory.Get();
    Model->SetWindowShown = [self](bool shown) {
        if (self) self->SetWindowShown(shown);
    };
    // Registered last, so the manager receives a host whose model is already set.
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud(); hud && hud->manager) hud->manager->singleTargetHost = self;
}

void SingleTargetMarkerHost::Dispose() {
    if (Model) Model->Dispose();
    Subscriptions.Dispose();
}

}  // namespace orvane
