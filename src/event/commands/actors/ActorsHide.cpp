#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Hides every tracked actor but the controlled character: keep hidden (true).
class ActorsHide final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->HideTrackedActors(Args.NextBool(true)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorsHide)

}  // namespace orvane
