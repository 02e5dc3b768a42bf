#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/branching/LabelCallConditions.h"

#include <string>

namespace orvane {

// Calls the label when the bet of the dice turn won.
class IfDiceWon final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string label = Args.NextString().value_or("");
        IEventService577& minigame = *Context->Service577;
        minigame.EvaluateDiceMatch();
        if (minigame.DiceMatch()) AddStep(Context->ValueService->Jump(label));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(IfDiceWon)

}  // namespace orvane
