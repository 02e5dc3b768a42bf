#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/CommandChecks.h"

namespace orvane {

// Continues at the label (argument 0), pushing the return position.
class Jump final : public ScriptCommand {
public:
    void OnPrepare() override { CommandChecks::CheckLabel(*this, 0); }
    void Execute(PlayMode /*mode*/) override { AddStep(Context->ValueService->Jump(Args.NextString().value_or(""))); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(Jump)

}  // namespace orvane
