#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Gives control back to the player's own body and waits until it stands idle.
class ActorReturnControl final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    bool HoldsFastForward() const override { return true; }
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->ReturnControl());
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorReturnControl)

}  // namespace orvane
