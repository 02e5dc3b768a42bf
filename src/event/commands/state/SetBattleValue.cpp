#include "event/CommandTypeRegistry.h"
#include "event/services/IEventService573.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Stores the wave total of the next battle: value (-1).
class SetBattleValue final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        if (Context->Service573) Context->Service573->SetFlowValue(Args.IntAt(0, -1));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetBattleValue)

}  // namespace orvane
