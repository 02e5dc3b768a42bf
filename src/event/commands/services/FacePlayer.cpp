#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Turns a named character towards the player's character: name.
class FacePlayer final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        AddStep(Context->ActorService->FaceActorToPlayer(name));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(FacePlayer)

}  // namespace orvane
