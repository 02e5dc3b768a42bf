#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventService583.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Hands an id to the game state's id collection: id (0).
class AddCollectionId final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t id = Args.NextInt(0);
        if (Context->Service583) Context->Service583->AddIdFirst(id);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AddCollectionId)

}  // namespace orvane
