#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Leaves a clear condition for after the event: request id.
class RequestFlowD final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->Service573->QueueFlowActionD(Args.NextString().value_or(std::string()));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RequestFlowD)

}  // namespace orvane
