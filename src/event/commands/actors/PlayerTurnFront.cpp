#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Turns the controlled character to face the front or the back: back (false).
class PlayerTurnFront final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->TurnPlayerFront(Args.NextBool(false)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerTurnFront)

}  // namespace orvane
