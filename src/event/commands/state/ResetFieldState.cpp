#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventFlowService.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Closes a running battle's unit windows, then the player lets go of what it carries and the game
// state goes back to its checkpoint.
class ResetFieldState final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        if (Context->FlowService) Context->FlowService->RestoreCheckpoint();
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ResetFieldState)

}  // namespace orvane
