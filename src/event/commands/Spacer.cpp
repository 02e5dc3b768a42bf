#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// A line that does nothing when it starts; it still orders the script, carries a label, waits and
// delays like any other line.
class Spacer final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {}
};

ORVANE_REGISTER_SCRIPT_COMMAND(Spacer)

}  // namespace orvane
