#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Hands a name to the auxiliary service.
class AuxNamed final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->Service246->Named(Args.NextString().value_or(std::string())));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AuxNamed)

}  // namespace orvane
