#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Stops a voice by name, or the one speaking.
class StopVoice final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->SoundService->StopVoiceNamed(Args.NextString().value_or(std::string())));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(StopVoice)

}  // namespace orvane
