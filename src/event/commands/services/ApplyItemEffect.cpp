#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Adds the item to the first list of owned effect items when it has a list effect: item id.
class ApplyItemEffect final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t item = Args.NextInt(0);
        if (Context->Service579) Context->Service579->AddTimedEffectFirst(item);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ApplyItemEffect)

}  // namespace orvane
