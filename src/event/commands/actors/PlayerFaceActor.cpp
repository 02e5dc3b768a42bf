#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Turns the controlled character towards the named actor: name.
class PlayerFaceActor final : public ScriptCommand {
public:
    bool HoldsFastForward() const override { return true; }
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->FacePlayerToActor(Args.NextString().value_or(std::string())));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerFaceActor)

}  // namespace orvane
