#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Fades the window's black cover graphics out.
class WindowFadeOut final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->FadeOutGraphics()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(WindowFadeOut)

}  // namespace orvane
