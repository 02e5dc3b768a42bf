#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventService584.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Sets the game state's special mode: mode (0).
class SetSpecialMode final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t mode = Args.NextInt(0);
        if (Context->Service584) Context->Service584->SetSpecialMode(mode);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetSpecialMode)

}  // namespace orvane
