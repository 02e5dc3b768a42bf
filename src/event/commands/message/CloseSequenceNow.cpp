#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Takes the sequence screen away at once.
class CloseSequenceNow final : public ScriptCommand {
public:
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }

    void Execute(PlayMode /*mode*/) override { Context->MessageService->CloseSequenceNow(); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(CloseSequenceNow)

}  // namespace orvane
