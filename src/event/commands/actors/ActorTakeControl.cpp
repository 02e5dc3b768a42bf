#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Hands the player's control to the named actor: name.
class ActorTakeControl final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    bool HoldsFastForward() const override { return true; }
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->SwitchControlToActor(Args.NextString().value_or(std::string())));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorTakeControl)

}  // namespace orvane
