#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Puts the screen tint on at once.
class ScreenActionA final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { Context->ScreenService->ApplyTint(); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ScreenActionA)

}  // namespace orvane
