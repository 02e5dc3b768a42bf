#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventFlowService.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Switches the game state's alternate HUD mode on or off: value (true).
class SetGameStateSwitch final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const bool value = Args.NextBool(true);
        if (Context->FlowService) Context->FlowService->SetAlternateHudMode(value ? 1 : 0);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetGameStateSwitch)

}  // namespace orvane
