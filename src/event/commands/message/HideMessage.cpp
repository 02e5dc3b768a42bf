#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Hides the message window's text.
class HideMessage final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->HideText()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(HideMessage)

}  // namespace orvane
