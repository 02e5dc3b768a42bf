#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventService583.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Starts or ends the current quest: active (false).
class SetQuestActive final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const bool active = Args.NextBool(false);
        if (Context->Service583) Context->Service583->SetQuestActive(active);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetQuestActive)

}  // namespace orvane
