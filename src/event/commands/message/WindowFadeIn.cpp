#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Fades the window's black cover graphics in.
class WindowFadeIn final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->FadeInGraphics()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(WindowFadeIn)

}  // namespace orvane
