#include "event/CommandTypeRegistry.h"
#include "event/commands/state/TextVariableCommand.h"

namespace orvane {

// Stores a number variable (table A, which expressions read as integers): name, value.
class SetNumberVar final : public TextVariableCommand<&LocalizedTextMaps::SetA, true> {};

ORVANE_REGISTER_SCRIPT_COMMAND(SetNumberVar)

}  // namespace orvane
