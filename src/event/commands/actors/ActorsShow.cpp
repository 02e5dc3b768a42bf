#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Shows again the tracked actors that should be active.
class ActorsShow final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->ShowTrackedActors());
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorsShow)

}  // namespace orvane
