#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Records the named actor's character id and hides it unless kept visible: name, keep visible (false),
//  both at their fixed positions; no name does nothing.
class ActorRecord final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::optional<std::string> name = Args.Get(0);
        if (!name || name->empty()) return;
        AddStep(Context->ActorService->RecordActorId(*name, Args.BoolAt(1, false)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorRecord)

}  // namespace orvane
