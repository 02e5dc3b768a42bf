#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Plays a sound effect: name, volume percent (-1), delay (0), fade-in length (0), start position (0),
// fade-out length (0). Not run while skipping.
class PlaySound final : public ScriptCommand {
public:
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Skippable; }

    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const auto volume = static_cast<float>(Args.NextInt(-1));
        const float delay = Args.NextFloat(0.0f);
        const float fadeIn = Args.NextFloat(0.0f);
        const float fadeOut = Args.FloatAt(5, 0.0f);
        const float start = Args.NextFloat(0.0f);
        AddStep(Context->SoundService->PlayEffect(name, volume, delay, -1.0f, fadeIn, fadeOut, start));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlaySound)

}  // namespace orvane
