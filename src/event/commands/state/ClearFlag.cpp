#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventValueService.h"
#include "event/ScriptCommand.h"

#include <string>

namespace orvane {

// Takes a name off the flag store's listed names: name.
class ClearFlag final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        Context->ValueService->SetStringFlag(name, false);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ClearFlag)

}  // namespace orvane
