/*
 * Gives each quest operation a default that does nothing, so an implementation overrides just the
 * ones it supports. Queries then answer false, and the two operations that return a step hand back
 * the shared empty step, so a script command gets a step object to poll.
 */
#pragma once

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// The event scripts' service for quest records, the current quest and its notice, and vanishes.
class IEventService583 {
public:
    virtual ~IEventService583() = default;

    virtual void AddIdFirst(int32_t) {}
    virtual void AddIdSecond(int32_t) {}
    virtual void RegisterId(int32_t) {}
    virtual bool IsRegistered(int32_t) { return false; }
    virtual bool IsContainedOrSecond(int32_t, bool) { return false; }
    virtual bool IsContained(int32_t) { return false; }
    virtual std::shared_ptr<IEventStep> VanishCharacter(const std::string&) { return EmptyEventStep::Instance(); }
    virtual void SetQuestActive(bool) {}
    virtual std::shared_ptr<IEventStep> WaitQuestNotice() { return EmptyEventStep::Instance(); }
    virtual void RequestQuestNotice() {}
};

}  // namespace orvane
