#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Clears the named actor's mark of the day: name (the raw first argument).
class ActorUnmarkToday final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->ActorService->UnmarkActorToday(Args.Get(0).value_or(std::string()));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorUnmarkToday)

}  // namespace orvane
