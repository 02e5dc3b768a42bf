#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// The event scripts' service for control flow and flag values. An operation left out by an
// implementation does nothing (a step operation answers the shared empty step, QueueScript false).
// By position: 0 Noop, 1 JumpIf, 2 Jump (calls the label), 3 Wait, 4 EndScript, 5 QueueScript,
// 6 JumpIfCount, 7 JumpIfSecondaryCount, 8 SetFlagCount, 9 SetSecondaryFlagCount, 10 SetStringFlag
// (adds a name to or removes it from the flag store's listed names).
class IEventValueService : public IEventServiceDisposal {
public:
    // Comparison codes of the counter jumps; any other code never jumps.
    enum CountComparison : std::int32_t { Equal = 0, AtLeast = 1, AtMost = 2 };

    virtual ~IEventValueService() = default;

    virtual std::shared_ptr<IEventStep> Noop() { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> JumpIf(std::string_view /*condition*/, std::string_view /*labelTrue*/,
                                               std::string_view /*labelFalse*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> Jump(std::string_view /*label*/) { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> Wait(float /*seconds*/) { return EmptyEventStep::Instance(); }
    virtual void EndScript(bool /*flag*/) {}
    virtual bool QueueScript(std::string_view /*name*/, bool /*force*/) { return false; }
    virtual void JumpIfCount(std::string_view /*key*/, std::int32_t /*value*/, std::int32_t /*code*/,
                             std::string_view /*label*/) {}
    virtual void JumpIfSecondaryCount(std::string_view /*key*/, std::int32_t /*value*/, std::int32_t /*code*/,
                                      std::string_view /*label*/) {}
    virtual void SetFlagCount(std::string_view /*key*/, std::int32_t /*value*/) {}
    virtual void SetSecondaryFlagCount(std::string_view /*key*/, std::int32_t /*value*/) {}
    virtual void SetStringFlag(std::string_view /*key*/, bool /*on*/) {}
};

}  // namespace orvane
