#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Leaves a count condition for after the event: count, request id.
class RequestFlowC final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t number = Args.NextInt(0);
        Context->Service573->QueueFlowActionC(number, Args.NextString().value_or(std::string()));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RequestFlowC)

}  // namespace orvane
