#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Leaves a time limit for after the event: whole seconds, request id.
class RequestFlowB final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t seconds = Args.NextInt(0);
        Context->Service573->QueueFlowActionB(seconds, Args.NextString().value_or(std::string()));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RequestFlowB)

}  // namespace orvane
