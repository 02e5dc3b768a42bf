#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Shows the controlled character, fading in over the seconds (0).
class PlayerShow final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->ShowPlayer(Args.NextFloat(0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerShow)

}  // namespace orvane
