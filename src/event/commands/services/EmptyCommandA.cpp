#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Does nothing and finishes at once; a line may hold one for its label alone. A new script holds
// one such line.
class EmptyCommandA final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {}
};

ORVANE_REGISTER_SCRIPT_COMMAND(EmptyCommandA)

}  // namespace orvane
