#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/services/ActorScriptEnums.h"

namespace orvane {

// Forces or clears a highlight on the named actor: name, set (false), kind (None; read only when set).
class ActorHighlight final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        if (Args.NextBool(false)) Context->ActorService->SetActorHighlight(name, Args.NextEnum(HighlightKind::None));
        else Context->ActorService->ClearActorHighlight(name);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorHighlight)

}  // namespace orvane
