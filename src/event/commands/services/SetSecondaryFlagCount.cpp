#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Sets a secondary counter of the flag store: name, value (-1, which the store refuses).
class SetSecondaryFlagCount final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        Context->ValueService->SetSecondaryFlagCount(name, Args.NextInt(-1));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetSecondaryFlagCount)

}  // namespace orvane
