#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Turns the controlled character towards -X or +X: towards -X (false).
class PlayerTurnSide final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->TurnPlayerSide(Args.NextBool(false)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerTurnSide)

}  // namespace orvane
