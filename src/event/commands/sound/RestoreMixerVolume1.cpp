#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Puts mixer channel 1 back to its volume at the script's start over the seconds (0: at once).
class RestoreMixerVolume1 final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->SoundService->ResetChannel1Volume(Args.NextFloat(0.0f))); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RestoreMixerVolume1)

}  // namespace orvane
