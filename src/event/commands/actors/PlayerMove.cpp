#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Walks the controlled character to the destination: x, y, z (0), speed (0), run (false), keep facing (false).
class PlayerMove final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        const engine::Vector3 destination = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        const float speed = Args.NextFloat(0.0f);
        const bool run = Args.NextBool(false);
        const bool keepFacing = Args.NextBool(false);
        AddStep(Context->ActorService->MovePlayer(destination, speed, run, keepFacing));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerMove)

}  // namespace orvane
