#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Plays a music track: name, volume percent (-1: its own), delay (0), fade-in length (0: its own),
// start position as a share of its length (0).
class PlayMusic final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const auto volume = static_cast<float>(Args.NextInt(-1));
        const float delay = Args.NextFloat(0.0f);
        const float fadeIn = Args.NextFloat(0.0f);
        const float start = Args.NextFloat(0.0f);
        AddStep(Context->SoundService->PlayMusic(name, volume, delay, -1.0f, fadeIn, -1.0f, start));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayMusic)

}  // namespace orvane
