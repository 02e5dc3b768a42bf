#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Moves the event focus to the player over the seconds, or lets it track the player: seconds,
// track. Runs until the move is done; a confirm press does not cut it short.
class MoveCameraToPlayerCommand final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        const float seconds = Args.NextFloat(0.0f);
        const bool track = Args.NextBool(false);
        AddStep(Context->Service575->MoveCameraToPlayer(seconds, track));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(MoveCameraToPlayerCommand)

}  // namespace orvane
