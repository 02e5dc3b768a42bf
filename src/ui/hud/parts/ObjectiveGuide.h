#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace orvane {

// The HUD part that guides the player towards the current objective.
class ObjectiveGuide : public engine::MonoBehaviour {
public:
    // What the part's models subscribed; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;

    // Ends the models' subscriptions (the HUD's teardown).
    void Dispose() { Subscriptions.Dispose(); }
};

}  // namespace orvane
