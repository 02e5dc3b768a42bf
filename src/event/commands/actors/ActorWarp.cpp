#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Places the named actor on the ground at the position: name, x, y, z (0).
class ActorWarp final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        AddStep(Context->ActorService->WarpActor(name, Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f))));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorWarp)

}  // namespace orvane
