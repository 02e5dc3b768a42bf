#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Takes the screen tint off at once.
class ScreenActionB final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { Context->ScreenService->RemoveTint(); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ScreenActionB)

}  // namespace orvane
