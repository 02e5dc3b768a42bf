#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventService579.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Takes items (money, for a money item): item id (0), count (0).
class TakeItem final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t item = Args.NextInt(0);
        const std::int32_t count = Args.NextInt(0);
        if (Context->Service579) Context->Service579->Take(item, count);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(TakeItem)

}  // namespace orvane
