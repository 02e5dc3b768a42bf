#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Ends the running script at the next pass; with argument 0 true it ends as stopped (no read mark,
// no save).
class StopScript final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { Context->ValueService->EndScript(Args.NextBool(false)); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(StopScript)

}  // namespace orvane
