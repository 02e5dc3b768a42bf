#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Tweens the event camera's vertical lens shift: seconds (0), shift (0).
class CameraLensShift final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }

    void Execute(PlayMode /*mode*/) override {
        const float seconds = Args.NextFloat(0.0f);
        AddStep(Context->Service575->TweenLensShift(seconds, engine::Vector2(0.0f, Args.NextFloat(0.0f))));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(CameraLensShift)

}  // namespace orvane
