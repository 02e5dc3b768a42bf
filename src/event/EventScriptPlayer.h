#pragma once

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

namespace orvane {

// Plays event scripts; a service kept across scene loads.
class EventScriptPlayer : public Singleton<EventScriptPlayer> {
public:
    using StartedEvent = engine::Event<>;

    // False when no player exists, else whether a script runs.
    static bool IsPlaying() { return HasInstance() && Instance()->playing_; }
    void SetPlaying(bool value) { playing_ = value; }

    // Raised when an event script starts; subscribing creates no player.
    static StartedEvent& EventStarted() {
        static StartedEvent event;
        return event;
    }

protected:
    void OnInitialize() override {}
    void OnRelease() override {}

private:
    bool playing_ = false;
};

}  // namespace orvane
