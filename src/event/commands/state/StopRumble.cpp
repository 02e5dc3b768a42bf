/*
 * Ends the controller rumble through Service585 directly while the command executes, adding no
 * step; without that service it does nothing.
 */
#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "foundation/scripting/IEventService585.h"

namespace orvane {

// Stops the controller's rumble.
class StopRumble final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        if (Context->Service585) Context->Service585->StopRumble();
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(StopRumble)

}  // namespace orvane
