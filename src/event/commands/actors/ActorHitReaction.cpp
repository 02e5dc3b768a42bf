#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Puts the named actor into a hit reaction from the front or the back: name, front (true).
class ActorHitReaction final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        AddStep(Context->ActorService->HitReactActor(name, Args.NextBool(true)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorHitReaction)

}  // namespace orvane
