#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/services/ActorScriptEnums.h"

namespace orvane {

// Forces or clears a highlight on the controlled character: set (false), kind (None).
class PlayerHighlight final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        if (Args.NextBool(false)) Context->ActorService->SetPlayerHighlight(Args.NextEnum(HighlightKind::None));
        else Context->ActorService->ClearPlayerHighlight();
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerHighlight)

}  // namespace orvane
