#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class BacklogEntry;
class EventScriptAsset;
class IEventMessageService;
class IEventValueService;
class IFlagStore;

// What code below the event folder asks of the event-script player. The player implements it;
// EventPlayback hands it out.
class IEventPlayer {
public:
    virtual ~IEventPlayer() = default;

    // Initialises the player unless it is initialised already.
    virtual void EnsureInitialized() = 0;
    virtual bool IsInitialized() const = 0;
    // Whether a script loads, runs or finishes on this player.
    virtual bool Playing() const = 0;

    // PlayOrQueue, not chained.
    virtual bool Play(const engine::Ref<EventScriptAsset>& script, bool force) = 0;
    virtual bool PlayOrQueue(const engine::Ref<EventScriptAsset>& script, bool force, bool chained) = 0;
    virtual void Enqueue(const engine::Ref<EventScriptAsset>& script, bool force) = 0;
    // Whether the script is playing or waits in the queue.
    virtual bool Holds(const EventScriptAsset* script) const = 0;
    virtual bool HasPlayableQueued() const = 0;
    virtual void ResetRunState() = 0;
    virtual void SetEndRequested(bool value) = 0;

    virtual void CallLabel(std::string_view label) = 0;
    virtual bool EvaluateCondition(std::string_view expression) const = 0;

    // Rebinds the player's services with the scene's message and value services in place of its
    // own; a service left empty keeps the player's.
    virtual void BindSceneServices(const engine::Ref<IEventMessageService>& messageService,
                                   const engine::Ref<IEventValueService>& valueService) = 0;

    // Empties the backlog of shown lines.
    virtual void ClearBacklog() = 0;
    // Relocalizes the backlog's lines and returns them.
    virtual const std::vector<BacklogEntry>& RelocalizeBacklog() = 0;

    virtual std::int32_t CountMilestoneFlags(const IFlagStore* store) const = 0;
    // The player's settings carry a milestone table.
    virtual bool HasMilestoneTable() const = 0;
    virtual bool IsMilestoneCountOver9(std::int32_t level) const = 0;
    virtual const std::vector<std::string>& LastMilestoneList() const = 0;

protected:
    IEventPlayer() = default;
    IEventPlayer(const IEventPlayer&) = default;
    IEventPlayer& operator=(const IEventPlayer&) = default;
};

}  // namespace orvane
