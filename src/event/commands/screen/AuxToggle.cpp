#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Hands a name and a flag (true) to the auxiliary service.
class AuxToggle final : public ScriptCommand {
public:
    bool HoldsFastForward() const override { return true; }

    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        AddStep(Context->Service246->Toggle(name, Args.NextBool(true)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AuxToggle)

}  // namespace orvane
