#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Fades the window's picture out over the seconds (0: at once).
class HideImage final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->HideImage(Args.NextFloat(0.0f))); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(HideImage)

}  // namespace orvane
