#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Fades the keyed sprite out: key, seconds (0).
class HideSprite final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string key = Args.NextString().value_or(std::string());
        AddStep(Context->MessageService->HideSprite(key, Args.NextFloat(0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(HideSprite)

}  // namespace orvane
