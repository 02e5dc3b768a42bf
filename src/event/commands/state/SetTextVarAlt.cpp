#include "event/CommandTypeRegistry.h"
#include "event/commands/state/TextVariableCommand.h"

namespace orvane {

// Stores a text variable in table C: name, value.
class SetTextVarAlt final : public TextVariableCommand<&LocalizedTextMaps::SetC, false> {};

ORVANE_REGISTER_SCRIPT_COMMAND(SetTextVarAlt)

}  // namespace orvane
