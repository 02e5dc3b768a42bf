#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace orvane {

// The HUD part that owns the progress notice window and its watcher.
class LocationWatcherHost : public engine::MonoBehaviour {
public:
    // Set and cleared by the progress banner while it is on screen.
    bool IsBannerShowing = false;
    // What the part's models subscribed; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;

    // Ends the models' subscriptions (the HUD's teardown).
    void Dispose() { Subscriptions.Dispose(); }
};

}  // namespace orvane
