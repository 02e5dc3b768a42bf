#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "presentation/assets/AssetKind.h"
#include "presentation/assets/AssetManager.h"

namespace orvane {

// Plays a voice line and, with wait (true), waits until it has been spoken: name, volume percent
// (-1), delay (0), fade-in length (0), start position (0), wait. The voice loads while the script
// prepares. Not run while skipping; a confirm press ends the wait, the voice speaks on.
class PlayVoice final : public ScriptCommand {
public:
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Skippable; }

    task::Task<void> LoadAsync() override {
        const std::string name = Args.NextString().value_or(std::string());
        co_await AssetManager::Instance()->LoadByNameAsync(name, AssetKind::Single);
    }

    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const auto volume = static_cast<float>(Args.NextInt(-1));
        const float delay = Args.NextFloat(0.0f);
        const float fadeIn = Args.NextFloat(0.0f);
        const float start = Args.NextFloat(0.0f);
        AddStep(Context->SoundService->PlayVoice(name, volume, delay, -1.0f, fadeIn, start, Args.NextBool(true)));
    }

    void OnScriptEnd() override {
        if (AssetManager::HasInstance())
            AssetManager::Instance()->ReleaseHandle(Args.Get(0).value_or(std::string()), AssetKind::Single);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayVoice)

}  // namespace orvane
