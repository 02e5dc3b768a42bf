#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Walks the named actor to the destination: name, x, y, z (0), speed (1), run (false), keep facing (false).
class ActorMove final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const engine::Vector3 destination = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        const float speed = Args.NextFloat(1.0f);
        const bool run = Args.NextBool(false);
        const bool keepFacing = Args.NextBool(false);
        AddStep(Context->ActorService->MoveActor(name, destination, speed, run, keepFacing));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorMove)

}  // namespace orvane
