#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Points the route guidance at a map: text, text, map id (0), text, text.
class SetGuideTarget final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string first = Args.NextString().value_or(std::string());
        const std::string second = Args.NextString().value_or(std::string());
        const std::int32_t map = Args.NextInt(0);
        const std::string fourth = Args.NextString().value_or(std::string());
        const std::string fifth = Args.NextString().value_or(std::string());
        Context->FlowService->SetNavigationTarget(first, second, map, fourth, fifth);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetGuideTarget)

}  // namespace orvane
