#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Hides the named actor, fading out over the seconds: name, keep hidden (true), seconds (0).
class ActorHide final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const bool keepHidden = Args.NextBool(true);
        const float seconds = Args.NextFloat(0.0f);
        AddStep(Context->ActorService->HideActor(name, keepHidden, seconds));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorHide)

}  // namespace orvane
