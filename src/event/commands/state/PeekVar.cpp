#include "event/CommandTypeRegistry.h"
#include "event/commands/state/TextVariableCommand.h"

namespace orvane {

// Reads a variable and drops its value: name.
class PeekVar final : public PeekVariableCommand {};

ORVANE_REGISTER_SCRIPT_COMMAND(PeekVar)

}  // namespace orvane
