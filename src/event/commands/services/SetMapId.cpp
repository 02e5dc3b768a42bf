#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Stores the saved map id: map id (0).
class SetMapId final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->EffectService->SetSavedMapId(Args.NextInt(0));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetMapId)

}  // namespace orvane
