#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"


namespace orvane {

// Stops a sound effect by name, or every one the script played.
class StopSound final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->SoundService->StopEffect(Args.NextString().value_or(std::string())));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(StopSound)

}  // namespace orvane
