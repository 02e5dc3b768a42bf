#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Moves the event focus to a position: seconds (0), x, y, z (0), ease (0; 1 eases in and out).
class MoveCamera final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }

    void Execute(PlayMode /*mode*/) override {
        const float seconds = Args.NextFloat(0.0f);
        const engine::Vector3 position = Args.NextVector3(engine::Vector3::zero());
        AddStep(Context->Service575->MoveCamera(seconds, position, Args.NextInt(0)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(MoveCamera)

}  // namespace orvane
