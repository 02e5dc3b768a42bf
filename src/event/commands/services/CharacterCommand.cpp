#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Marks the named character's status for the day: name (the raw first argument).
class CharacterCommand final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { Context->ActorService->MarkActorToday(Args.Get(0).value_or(std::string())); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(CharacterCommand)

}  // namespace orvane
