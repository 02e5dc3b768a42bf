#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/branching/LabelCallConditions.h"

#include <string>

namespace orvane {

// Calls the label unless the dice game is at its first stake stage.
class UnlessFirstStakeStage final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string label = Args.NextString().value_or("");
        if (!Context->Service577->IsFirstGambleStage()) AddStep(Context->ValueService->Jump(label));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(UnlessFirstStakeStage)

}  // namespace orvane
