#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Shows the named actor, fading in over the seconds: name, seconds (0).
class ActorShow final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const float seconds = Args.NextFloat(0.0f);
        AddStep(Context->ActorService->ShowActor(name, seconds));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorShow)

}  // namespace orvane
