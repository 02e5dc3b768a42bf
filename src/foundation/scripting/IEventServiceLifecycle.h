#pragma once

#include "foundation/scripting/PlayMode.h"

#include "engine/core/Ref.h"

namespace orvane {

class EventScriptAsset;

// What the event player tells each of its services.
class IEventServiceLifecycle {
public:
    virtual ~IEventServiceLifecycle() = default;

    // Once, after the player has filled its script context.
    virtual void Initialize() = 0;
    // A script starts; chained when it comes from the play queue.
    virtual void OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) = 0;
    // A script ends; anotherQueued when a playable script waits in the player's queue.
    virtual void OnScriptEnd(bool anotherQueued) = 0;
    virtual void OnPlayModeChanged(PlayMode mode) = 0;
};

}  // namespace orvane
