/*
 * Opens the notice window and then creates the watcher that shows it, so whoever asks for the
 * watcher during the load gets none.
 */
#include "ui/hud/chart/LocationWatcherHost.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/ModelFactory.h"
#include "ui/hud/chart/LocationWatcher.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LocationWatcherHost, LocationWatcherHost)

namespace orvane {

task::Task<void> LocationWatcherHost::StartAsync() {
    const engine::Ref<LocationWatcherHost> self(this);
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    // Registered before the wait, so the host can be found while its window is still loading.
    if (hud && hud->manager) hud->manager->locationWatcherHost = self;
    // Without a window pool the watcher is still made and reports phases; showing the window then
    // only logs a warning.
    if (hud && hud->windowPool) {
        task::Task<engine::Ref<engine::GameObject>> open = hud->OpenWindowAsync(WindowName, transform(), false);
        const engine::Ref<engine::GameObject> window = co_await open;
        if (!self) co_return;
        window_ = window;
    }
    ModelFactory<std::shared_ptr<LocationWatcher>> factory([self] { return std::make_shared<LocationWatcher>(self); });
    watcher_ = factory.Get();
}

void LocationWatcherHost::SetWindowVisible(bool shown) {
    if (!window_) {
        engine::Debug::LogWarning(NoWindowLog);
        return;
    }
    window_->SetActive(shown);
}

void LocationWatcherHost::Dispose() {
    // Others, such as the banner trigger, may share the watcher, so its frame updates are ended
    // explicitly rather than by dropping the pointer.
    if (watcher_) watcher_->Dispose();
    Subscriptions.Dispose();
}

}  // namespace orvane
