#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include <memory>
#include <string>

namespace orvane {

// The service of the context's seventh slot (the auxiliary service). The player leaves it at this
// default, whose operations all answer the empty step.
class IEventService246 : public IEventServiceDisposal {
public:
    virtual ~IEventService246() = default;

    virtual std::shared_ptr<IEventStep> Step(const std::string& /*first*/, const std::string& /*second*/,
                                             float /*number*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> Toggle(const std::string& /*name*/, bool /*on*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> Named(const std::string& /*name*/) { return EmptyEventStep::Instance(); }
};

}  // namespace orvane
