#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// A marker line for the value service; its three texts are not used.
class Signal final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->ValueService->Noop()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(Signal)

}  // namespace orvane
