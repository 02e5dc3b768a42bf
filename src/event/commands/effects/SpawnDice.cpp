#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/services/IEventService577.h"

namespace orvane {

// Shows the dice board and starts the dice game.
class SpawnDice final : public ScriptCommand {
public:
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }
    void Execute(PlayMode /*mode*/) override { AddStep(Context->Service577->SpawnDice()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SpawnDice)

}  // namespace orvane
