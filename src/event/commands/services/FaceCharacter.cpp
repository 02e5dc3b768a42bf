#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Turns a named character towards another: name, other name.
class FaceCharacter final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const std::string other = Args.NextString().value_or(std::string());
        AddStep(Context->ActorService->FaceActorToActor(name, other));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(FaceCharacter)

}  // namespace orvane
