#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/effects/DiceScriptEnums.h"
#include "event/services/IEventService577.h"

namespace orvane {

// Sends the dice game an event: the event's name or number (Again).
class ThrowDice final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->Service577->ThrowDice(Args.NextEnum(DiceGameEvent::Again)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ThrowDice)

}  // namespace orvane
