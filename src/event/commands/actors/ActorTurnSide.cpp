#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Turns the named actor towards -X or +X: name, towards -X (false).
class ActorTurnSide final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        AddStep(Context->ActorService->TurnActorSide(name, Args.NextBool(false)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorTurnSide)

}  // namespace orvane
