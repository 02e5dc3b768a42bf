#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Sets mixer channel 2 to a percent of its volume at the script's start: percent (0), seconds (0: at
// once).
class SetMixerVolume2 final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t percent = Args.NextInt(0);
        AddStep(Context->SoundService->FadeMusicVolume(percent, Args.NextFloat(0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetMixerVolume2)

}  // namespace orvane
