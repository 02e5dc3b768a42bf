#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Sets mixer channel 6 to a percent of its volume at the script's start: percent (0), seconds (0: at
// once).
class SetMixerVolume6 final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t percent = Args.NextInt(0);
        AddStep(Context->SoundService->FadeChannel6Volume(percent, Args.NextFloat(0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetMixerVolume6)

}  // namespace orvane
