#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Shakes the event focus: seconds (0), direction x and y (0), strength (0).
class ShakeCamera final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }

    void Execute(PlayMode /*mode*/) override {
        const float seconds = Args.NextFloat(0.0f);
        const engine::Vector2 direction = Args.NextVector2(engine::Vector2(0.0f, 0.0f));
        AddStep(Context->Service575->ShakeCamera(seconds, direction, Args.NextFloat(0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShakeCamera)

}  // namespace orvane
