#pragma once

#include "event/ScriptCommand.h"

#include <cstdint>
#include <optional>

namespace orvane {

// The script command that waits on the step of the context's slot-C service (IEventService243) and,
// once its steps are done, stores the value that the service reports.
class ServiceResultCommand : public ScriptCommand {
public:
    // Appends the step of the service's Begin.
    void Execute(PlayMode mode) override;
    // True while a child step is busy; once none is, stores the result and answers false.
    bool IsRunning() override;

    // The stored result; none until the steps were found done.
    const std::optional<std::int32_t>& StoredResult() const { return result_; }

protected:
    // The value to store: the service's Result.
    virtual std::int32_t ReadResult();

private:
    std::optional<std::int32_t> result_;
};

}  // namespace orvane
