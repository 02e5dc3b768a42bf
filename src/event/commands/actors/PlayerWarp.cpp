#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Places the controlled character on the ground at the position: x, y, z (0).
class PlayerWarp final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->WarpPlayer(Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f))));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerWarp)

}  // namespace orvane
