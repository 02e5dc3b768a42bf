#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Applies a food's effects: food id (0).
class ApplyFood final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->Service579->ApplyFoodEffect(Args.NextInt(0));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ApplyFood)

}  // namespace orvane
