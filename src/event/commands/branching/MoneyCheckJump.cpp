#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Jumps to label 1 when the wallet holds the amount (argument 0), else to label 2.
class MoneyCheckJump final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const bool affordable = Context->Service577->HasMoney(Args.IntAt(0, 0));
        AddStep(Context->ValueService->Jump(Args.Get(affordable ? 1 : 2).value_or("")));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(MoneyCheckJump)

}  // namespace orvane
