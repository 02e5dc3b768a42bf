/*
 * Turns phase reports from the location watcher into banner runs. Start looks up the watcher once
 * and subscribes to its phase, so the watcher must exist by then. OnPhaseChanged plays the banner
 * at once, or hands the run to the scene director's SwitchLoaded event while a switch is in
 * progress. OnDestroy ends both the subscription and any runs still waiting.
 */
#include "ui/hud/chart/LocationBannerTrigger.h"

#include <string>

#include "boot/scenes/SceneDirector.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/LocationBanner.h"
#include "ui/hud/chart/LocationWatcher.h"
#include "ui/hud/chart/LocationWatcherHost.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LocationBannerTrigger, LocationBannerTrigger)

namespace orvane {

void LocationBannerTrigger::Start() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (hud && hud->manager && hud->manager->locationWatcherHost)
        watcher = hud->manager->locationWatcherHost->Watcher();
    if (!watcher) {
        engine::Debug::LogWarning(NoWatcherLog);
        return;
    }
    // The callback tests this reference, so a report that arrives after the trigger is destroyed
    // does nothing.
    const engine::Ref<LocationBannerTrigger> self(this);
    subscription_ = watcher->phase.Subscribe([self](std::int32_t phase) {
        if (self) self->OnPhaseChanged(phase);
    });
}

void LocationBannerTrigger::OnDestroy() {
    subscription_.Dispose();
    // Deferred handlers are added with this trigger as owner, so one call drops them all, however
    // many are waiting.
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchLoaded.RemoveOwner(this);
}

void LocationBannerTrigger::OnPhaseChanged(std::int32_t /*phase*/) {
    // This also silences the report that subscribing itself causes when the game is still in its
    // first phase.
    if (GameState::PhaseCount == 1) return;
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy()) {
        // One deferred run per change: each handler removes itself when it runs.
        const engine::Ref<SceneDirector> director = SceneDirector::Instance();
        const engine::Ref<LocationBannerTrigger> self(this);
        // The id is known only once Add has returned, yet the handler needs it to remove itself;
        // both share it through this pointer.
        auto id = std::make_shared<SceneDirector::SwitchEvent::HandlerId>();
        *id = director->SwitchLoaded.Add(
            [self, director, id](const std::string&, const std::string&) {
                // Removed before the trigger is checked, so the handler runs once even if the
                // trigger is gone.
                if (director) director->SwitchLoaded.Remove(*id);
                if (!self) return;
                engine::Debug::Log(DeferredPlayLog);
                self->Play();
            },
            this);
        return;
    }
    engine::Debug::Log(PlayLog);
    Play();
}

void LocationBannerTrigger::Play() {
    // The run is not awaited, so a second change can start another one before the first ends; the
    // banner counts such overlaps.
    if (banner) banner->PlayAsync().Forget();
}

void LocationBannerTrigger::DescribeFields(engine::Fields<LocationBannerTrigger>& f) {
    f("banner", &LocationBannerTrigger::banner);
}

}  // namespace orvane
