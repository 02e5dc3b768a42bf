#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Leaves a target for after the event: number, request id.
class RequestFlowE final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t number = Args.NextInt(0);
        Context->Service573->QueueFlowActionE(number, Args.NextString().value_or(std::string()));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RequestFlowE)

}  // namespace orvane
