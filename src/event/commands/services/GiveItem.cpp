#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Gives items (money, for a money item): item id, count.
class GiveItem final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t item = Args.NextInt(0);
        const std::int32_t count = Args.NextInt(0);
        if (Context->Service579) Context->Service579->Give(item, count);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(GiveItem)

}  // namespace orvane
