#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Does nothing and finishes at once; a line may hold one for its label alone.
class EmptyCommandC final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {}
};

ORVANE_REGISTER_SCRIPT_COMMAND(EmptyCommandC)

}  // namespace orvane
