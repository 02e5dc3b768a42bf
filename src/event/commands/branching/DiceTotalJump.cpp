#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

#include <string>

namespace orvane {

// Jumps to the label that spells the dice total (two digits, the smaller die first: "35").
class DiceTotalJump final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        auto& minigame = *Context->Service577;
        minigame.EvaluateDiceTotal();
        Context->ValueService->Jump(std::to_string(minigame.DiceTotal()));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(DiceTotalJump)

}  // namespace orvane
