#pragma once

#include "event/EventHandlerSet.h"
#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"

#include <mutex>
#include <optional>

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

    // Under the player's lock: the scripts that run from now on use a copy of the set's services.
    void BindContext(const EventHandlerSet& handlers) {
        const std::lock_guard<std::mutex> guard(lock_);
        context_ = handlers;
    }
    // The services bound last, or null before the first BindContext.
    const EventHandlerSet* Context() const { return context_ ? &*context_ : nullptr; }

protected:
    void OnInitialize() override {}
    void OnRelease() override {}

private:
    bool playing_ = false;
    std::mutex lock_;
    std::optional<EventHandlerSet> context_;
};

}  // namespace orvane
