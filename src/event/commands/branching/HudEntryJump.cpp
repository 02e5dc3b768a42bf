#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Jumps to the label (argument 1) when the HUD's id list holds the id (argument 0).
class HudEntryJump final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        if (Context->MessageService->HasHudEntry(Args.IntAt(0, 0)))
            AddStep(Context->ValueService->Jump(Args.Get(1).value_or("")));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(HudEntryJump)

}  // namespace orvane
