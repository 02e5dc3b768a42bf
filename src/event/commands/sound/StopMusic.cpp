#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Stops the music (and every other sound): name (none: whatever plays; a name not loaded: nothing),
// fade seconds (0).
class StopMusic final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        AddStep(Context->SoundService->FadeOutMusicIfLoaded(name, Args.NextFloat(0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(StopMusic)

}  // namespace orvane
