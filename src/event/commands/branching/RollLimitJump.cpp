#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Asks the dice game for its roll limit and jumps to the label (argument 0) while the limit is not
// reached.
class RollLimitJump final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string label = Args.NextString().value_or("");
        auto& minigame = *Context->Service577;
        minigame.EvaluateRollLimit();
        if (!minigame.RollLimitReached()) Context->ValueService->Jump(label);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RollLimitJump)

}  // namespace orvane
