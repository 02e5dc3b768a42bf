#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventService583.h"
#include "event/commands/AdvanceFlagCommand.h"

namespace orvane {

// Shows the current quest's notice and waits until it closes; argument 1 lets an advance request
// end it (false).
class RunQuestSequence final : public AdvanceFlagCommand {
public:
    RunQuestSequence() : AdvanceFlagCommand(1, false) {}
    void Execute(PlayMode /*mode*/) override {
        if (Context->Service583) AddStep(Context->Service583->WaitQuestNotice());
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RunQuestSequence)

}  // namespace orvane
