#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Adds a name to the flag store's listed names (a blank name changes nothing): name.
class ListFlagName final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        Context->ValueService->SetStringFlag(name, true);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ListFlagName)

}  // namespace orvane
