#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Sets the screen effect's value (a whole number, 0) at once.
class SetScreenEffectValue final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->ScreenService->SetIntensity(static_cast<float>(Args.NextInt(0)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetScreenEffectValue)

}  // namespace orvane
