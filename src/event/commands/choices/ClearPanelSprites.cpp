#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Clears the message window's sprite panel; the script waits the one pass the panel takes.
class ClearPanelSprites final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->ClearSprites()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ClearPanelSprites)

}  // namespace orvane
