#pragma once

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

namespace orvane {

// Plays event scripts; a service kept across scene loads.
class EventScriptPlayer : public Singleton<EventScriptPlayer> {
public:
    using StartedEvent = engine::Event<>;

    using FinishedEvent = engine::Event<>;

    // False when no player exists, else whether a script runs.
    static bool IsPlaying() { return HasInstance() && Instance()->playing_; }
    void SetPlaying(bool value) { playing_ = value; }
    // False when no player exists, else whether commands of a script are running.
    static bool HasRunningCommands() { return HasInstance() && Instance()->runningCommands_ > 0; }
    void SetRunningCommandCount(int count) { runningCommands_ = count; }

    // Raised when an event script starts; subscribing creates no player.
    static StartedEvent& EventStarted() {
        static StartedEvent event;
        return event;
    }
    // Raised when an event script ends; subscribing creates no player.
    static FinishedEvent& EventFinished() {
        static FinishedEvent event;
        return event;
    }

protected:
    void OnInitialize() override {}
    void OnRelease() override {}

private:
    bool playing_ = false;
    int runningCommands_ = 0;
};

}  // namespace orvane
