#include "event/CommandTypeRegistry.h"
#include "event/commands/AdvanceFlagCommand.h"

namespace orvane {

// Fades the screen in from opaque black over the seconds (0); argument 1 (false) lets a confirm press
// cut it short.
class FadeIn final : public AdvanceFlagCommand {
public:
    FadeIn() : AdvanceFlagCommand(1, false) {}

    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ScreenService->FadeFromTo(engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
                                                   engine::Color(0.0f, 0.0f, 0.0f, 0.0f), Args.FloatAt(0, 0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(FadeIn)

}  // namespace orvane
