#include "event/CommandTypeRegistry.h"
#include "event/commands/AdvanceFlagCommand.h"

namespace orvane {

// Puts the screen service's black overlay on; argument 1 (true) lets a confirm press cut it short.
class ScreenOverlayA final : public AdvanceFlagCommand {
public:
    ScreenOverlayA() : AdvanceFlagCommand(1, true) {}

    void Execute(PlayMode /*mode*/) override { AddStep(Context->ScreenService->ApplyBlackStep()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ScreenOverlayA)

}  // namespace orvane
