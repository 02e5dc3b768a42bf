#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace orvane {

class LocationWatcherHost;

// Notices, every frame, when the game's day phase changes: the new phase goes into `phase` and,
// past the first stage, the host's progress notice window is shown.
class LocationWatcher {
public:
    explicit LocationWatcher(engine::Ref<LocationWatcherHost> host);
    ~LocationWatcher();
    LocationWatcher(const LocationWatcher&) = delete;
    LocationWatcher& operator=(const LocationWatcher&) = delete;

    // The last day phase seen.
    rx::ReactiveProperty<std::int32_t> phase;
    // Its per-frame subscription.
    rx::CompositeDisposable disposables;
    engine::Ref<LocationWatcherHost> host;

    void Tick();
    void SetWindowVisible(bool shown);
    bool IsCurrent() const;
    void Dispose() { disposables.Dispose(); }
};

}  // namespace orvane
