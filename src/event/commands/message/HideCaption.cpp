#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Fades the caption out over the seconds (0).
class HideCaption final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->HideCaption(Args.NextFloat(0.0f))); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(HideCaption)

}  // namespace orvane
