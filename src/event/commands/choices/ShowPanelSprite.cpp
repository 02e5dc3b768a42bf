#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Fades the keyed sprite of the message window's sprite panel and waits for it: key, seconds, from
// alpha, to alpha. A confirm press sets the end alpha at once.
class ShowPanelSprite final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string key = Args.NextString().value_or(std::string());
        const float seconds = Args.NextFloat(0.0f);
        const float from = Args.NextFloat(0.0f);
        const float to = Args.NextFloat(0.0f);
        AddStep(Context->MessageService->AnimateSprite(key, seconds, from, to));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowPanelSprite)

}  // namespace orvane
