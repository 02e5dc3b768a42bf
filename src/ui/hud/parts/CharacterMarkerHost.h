#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace orvane {

// The HUD part that keeps the markers over the characters in view.
class CharacterMarkerHost : public engine::MonoBehaviour {
public:
    // What the part's models subscribed; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;

    // Ends the models' subscriptions (the HUD's teardown).
    void Clear() { Subscriptions.Dispose(); }
};

}  // namespace orvane
