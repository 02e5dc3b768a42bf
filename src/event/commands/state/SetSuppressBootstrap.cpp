#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventFlowService.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Keeps the battle context's scene bootstrap off (or lets it run again): value (true).
class SetSuppressBootstrap final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const bool value = Args.NextBool(true);
        if (Context->FlowService) Context->FlowService->SetBattleFlag(value ? 1 : 0);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetSuppressBootstrap)

}  // namespace orvane
