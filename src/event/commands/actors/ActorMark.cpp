#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Marks the named actor's status: name (the raw first argument).
class ActorMark final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->ActorService->MarkActor(Args.Get(0).value_or(std::string()));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorMark)

}  // namespace orvane
