#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Turns the named actor to face the front or the back: name, back (false).
class ActorTurnFront final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        AddStep(Context->ActorService->TurnActorFront(name, Args.NextBool(false)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorTurnFront)

}  // namespace orvane
