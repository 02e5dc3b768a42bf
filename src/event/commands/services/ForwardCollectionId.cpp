#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Takes the id off the game state's active quest ids: id.
class ForwardCollectionId final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t id = Args.NextInt(0);
        if (Context->Service583) Context->Service583->RegisterId(id);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ForwardCollectionId)

}  // namespace orvane
