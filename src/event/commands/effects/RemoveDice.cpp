#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/services/IEventService577.h"

namespace orvane {

// Takes the dice board down.
class RemoveDice final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->Service577->RemoveDice()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RemoveDice)

}  // namespace orvane
