#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/services/IEventService577.h"

namespace orvane {

// Sets the dice game's bet to the negation of argument 0 (false), so a bare line bets true.
class SetDiceFlag final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->Service577->SetDiceFlag(!Args.NextBool(false))); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetDiceFlag)

}  // namespace orvane
