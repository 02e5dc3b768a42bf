#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Does nothing and finishes at once; a line may hold one for its label alone.
class EmptyCommandB final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {}
};

ORVANE_REGISTER_SCRIPT_COMMAND(EmptyCommandB)

}  // namespace orvane
