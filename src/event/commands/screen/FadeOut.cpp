#include "event/CommandTypeRegistry.h"
#include "event/commands/AdvanceFlagCommand.h"

namespace orvane {

// Fades the screen out to opaque black over the seconds (0); argument 1 (true) lets a confirm press
// cut it short.
class FadeOut final : public AdvanceFlagCommand {
public:
    FadeOut() : AdvanceFlagCommand(1, true) {}

    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ScreenService->FadeFromTo(engine::Color(0.0f, 0.0f, 0.0f, 0.0f),
                                                   engine::Color(0.0f, 0.0f, 0.0f, 1.0f), Args.FloatAt(0, 0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(FadeOut)

}  // namespace orvane
