#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/branching/LabelCallConditions.h"

#include <string>

namespace orvane {

// Calls the label when the flag's committed count compares with the value.
class IfFlagCount final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or("");
        const std::int32_t value = Args.NextInt(0);
        const auto comparison = Args.NextEnum(IEventValueService::Equal);
        const std::string label = Args.NextString().value_or("");
        Context->ValueService->JumpIfCount(name, value, comparison, label);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(IfFlagCount)

}  // namespace orvane
