#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Takes the placed object away at once.
class RemoveObject final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { Context->MessageService->RemoveObject(); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RemoveObject)

}  // namespace orvane
