#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/CommandChecks.h"

namespace orvane {

// Evaluates the expression (argument 0) and continues at label 1 when it is not zero, else at
// label 2.
class JumpIf final : public ScriptCommand {
public:
    void OnPrepare() override {
        CommandChecks::CheckLabel(*this, 1);
        CommandChecks::CheckLabel(*this, 2);
    }
    void Execute(PlayMode /*mode*/) override {
        const std::string expression = Args.NextString().value_or("");
        const std::string labelTrue = Args.NextString().value_or("");
        const std::string labelFalse = Args.NextString().value_or("");
        AddStep(Context->ValueService->JumpIf(expression, labelTrue, labelFalse));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(JumpIf)

}  // namespace orvane
