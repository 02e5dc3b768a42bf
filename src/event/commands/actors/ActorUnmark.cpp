#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Clears the named actor's mark: name (the raw first argument).
class ActorUnmark final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->ActorService->UnmarkActor(Args.Get(0).value_or(std::string()));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorUnmark)

}  // namespace orvane
