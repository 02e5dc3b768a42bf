#pragma once

#include "foundation/hooks/IEventPlayer.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace orvane {

// What the event-script player registers with EventPlayback.
struct EventPlaybackHooks {
    // A player exists and its object is alive; never creates.
    bool (*HasPlayer)() = nullptr;
    // A player exists and a script loads, runs or finishes.
    bool (*IsPlaying)() = nullptr;
    // A player exists and commands of a script are running.
    bool (*HasRunningCommands)() = nullptr;
    // The player, created on first use.
    engine::Ref<IEventPlayer> (*Player)() = nullptr;
    // Creates the player unless one is alive or a creation is under way.
    engine::Ref<IEventPlayer> (*CreateIfMissing)() = nullptr;
};

// The event-script player as code below the event folder sees it: whether a player exists and
// plays, its start and end events, and the player itself. The player registers the hooks at load;
// while none is registered there is no player: nothing plays and Player() is empty.
class EventPlayback {
public:
    using StartedEvent = engine::Event<>;
    using FinishedEvent = engine::Event<>;

    using Hooks = EventPlaybackHooks;

    static void SetHooks(const Hooks& hooks) { hooks_ = hooks; }
    static const Hooks& CurrentHooks() { return hooks_; }

    static bool HasPlayer() { return hooks_.HasPlayer && hooks_.HasPlayer(); }
    static bool IsPlaying() { return hooks_.IsPlaying && hooks_.IsPlaying(); }
    static bool HasRunningCommands() { return hooks_.HasRunningCommands && hooks_.HasRunningCommands(); }
    static engine::Ref<IEventPlayer> Player() { return hooks_.Player ? hooks_.Player() : engine::Ref<IEventPlayer>(); }
    static engine::Ref<IEventPlayer> CreateIfMissing() {
        return hooks_.CreateIfMissing ? hooks_.CreateIfMissing() : engine::Ref<IEventPlayer>();
    }

    // Raised when an event script starts; subscribing creates no player.
    static StartedEvent& Started() {
        static StartedEvent event;
        return event;
    }
    // Raised when an event script ends; subscribing creates no player.
    static FinishedEvent& Finished() {
        static FinishedEvent event;
        return event;
    }

private:
    static inline constinit Hooks hooks_{};
};

}  // namespace orvane
