#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Leaves a hit-point condition for after the event: target name, percent, request id.
class RequestFlowA final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string first = Args.NextString().value_or(std::string());
        const std::int32_t number = Args.NextInt(0);
        const std::string second = Args.NextString().value_or(std::string());
        Context->Service573->QueueFlowActionA(first, number, second);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RequestFlowA)

}  // namespace orvane
