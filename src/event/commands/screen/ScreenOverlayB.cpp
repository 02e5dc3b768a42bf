#include "event/CommandTypeRegistry.h"
#include "event/commands/AdvanceFlagCommand.h"

namespace orvane {

// Takes the screen service's black overlay off; argument 1 (true) lets a confirm press cut it short.
class ScreenOverlayB final : public AdvanceFlagCommand {
public:
    ScreenOverlayB() : AdvanceFlagCommand(1, true) {}

    void Execute(PlayMode /*mode*/) override { AddStep(Context->ScreenService->RemoveBlackStep()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ScreenOverlayB)

}  // namespace orvane
