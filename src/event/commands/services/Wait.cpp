#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Waits the seconds (0) of game time; the advance request does not cut it short. No wait at all
// ends at once and makes the line wait for the lines before it from now on.
class Wait final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        const float seconds = Args.NextFloat(0.0f);
        if (seconds <= 0.0f) {
            ScriptCommand::Wait = true;
            AddStep(EmptyEventStep::Instance());
            return;
        }
        AddStep(Context->ValueService->Wait(seconds));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(Wait)

}  // namespace orvane
