#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace orvane {

// The HUD part that marks one renderer in the world at a time.
class SingleTargetMarkerHost : public engine::MonoBehaviour {
public:
    // What the part's models subscribed; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;

    // Ends the models' subscriptions (the HUD's teardown).
    void Dispose() { Subscriptions.Dispose(); }
};

}  // namespace orvane
