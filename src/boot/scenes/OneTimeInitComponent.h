#pragma once

#include "engine/core/MonoBehaviour.h"

#include <atomic>

namespace orvane {

// A component whose initialisation runs at most once, however often it is asked for.
class OneTimeInitComponent : public engine::MonoBehaviour {
public:
    // Runs the initialisation hook unless it has run already.
    void Initialize() {
        bool expected = false;
        if (!initialized_.compare_exchange_strong(expected, true)) return;
        OnInitialize();
    }

    bool IsInitialized() const { return initialized_.load(); }

protected:
    virtual void OnInitialize() = 0;

private:
    std::atomic<bool> initialized_{false};
};

}  // namespace orvane
