/*
 * Polls the game's day phase once per frame and publishes it through a reactive property when it
 * differs from the last value seen.
 */
#include "ui/hud/chart/LocationWatcher.h"

#include "foundation/state/GameState.h"
#include "ui/hud/chart/LocationWatcherHost.h"

#include "rx/ObservableSources.h"

namespace orvane {

LocationWatcher::LocationWatcher(engine::Ref<LocationWatcherHost> owner) : host(std::move(owner)) {
    // Set before the frame subscription, so the first Tick does not take the starting phase for a
    // change.
    phase.SetValue(GameState::DayPhase);
    // The callback holds a bare this, so the subscription must end before the watcher does; the
    // destructor sees to that.
    disposables.Add(rx::EveryUpdate().Subscribe([this](std::int64_t) { Tick(); }));
}

LocationWatcher::~LocationWatcher() { Dispose(); }

void LocationWatcher::Tick() {
    if (IsCurrent()) return;
    phase.SetValue(GameState::DayPhase);
    if (GameState::PhaseCount != 1) SetWindowVisible(true);
}

void LocationWatcher::SetWindowVisible(bool shown) {
    if (host) host->SetWindowVisible(shown);
}

bool LocationWatcher::IsCurrent() const { return phase.Value() == GameState::DayPhase; }

}  // namespace orvane
