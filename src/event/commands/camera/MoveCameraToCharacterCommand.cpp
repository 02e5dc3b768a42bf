#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Moves the event focus to a named object or character, or lets it track it: seconds, name, track.
// Runs until the move is done; a confirm press does not cut it short.
class MoveCameraToCharacterCommand final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        const float seconds = Args.NextFloat(0.0f);
        const std::string name = Args.NextString().value_or(std::string());
        const bool track = Args.NextBool(false);
        AddStep(Context->Service575->MoveCameraToCharacter(seconds, name, track));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(MoveCameraToCharacterCommand)

}  // namespace orvane
