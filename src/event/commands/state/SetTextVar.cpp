#include "event/CommandTypeRegistry.h"
#include "event/commands/state/TextVariableCommand.h"

namespace orvane {

// Stores a text variable in table B: name, value.
class SetTextVar final : public TextVariableCommand<&LocalizedTextMaps::SetB, false> {};

ORVANE_REGISTER_SCRIPT_COMMAND(SetTextVar)

}  // namespace orvane
