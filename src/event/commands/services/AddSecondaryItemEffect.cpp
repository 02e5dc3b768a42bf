#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Adds the item to the second list of owned effect items: item id.
class AddSecondaryItemEffect final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t item = Args.NextInt(0);
        if (Context->Service579) Context->Service579->AddTimedEffectSecond(item);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AddSecondaryItemEffect)

}  // namespace orvane
