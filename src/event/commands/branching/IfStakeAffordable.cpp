#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/branching/LabelCallConditions.h"

#include <string>

namespace orvane {

// Calls the label when the wallet covers the dice game's stake.
class IfStakeAffordable final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string label = Args.NextString().value_or("");
        if (Context->Service577->CanAffordGamble()) AddStep(Context->ValueService->Jump(label));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(IfStakeAffordable)

}  // namespace orvane
