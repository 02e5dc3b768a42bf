#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventFlowService.h"
#include "event/ScriptCommand.h"

#include <string>

namespace orvane {

// Sets a scene character up again: character id (64-bit, 0), mode (0), behaviour tree name,
// value (0). The character is the one registered under the id's decimal text.
class ConfigureCharacter final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int64_t id = Args.NextLong(0);
        const std::int32_t mode = Args.NextInt(0);
        const std::string tree = Args.NextString().value_or(std::string());
        const std::int32_t value = Args.NextInt(0);
        if (Context->FlowService) Context->FlowService->SetupCharacter(std::to_string(id), mode, tree, value);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ConfigureCharacter)

}  // namespace orvane
