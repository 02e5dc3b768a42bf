#include "event/CommandTypeRegistry.h"
#include "event/commands/services/ServiceResultCommand.h"
#include "event/commands/services/VideoClipLoader.h"

namespace orvane {

// The script commands that the presentation services implement join the command list here.
ORVANE_REGISTER_SCRIPT_COMMAND(ServiceResultCommand)
ORVANE_REGISTER_SCRIPT_COMMAND(VideoClipLoader)

}  // namespace orvane
