#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "engine/math/Color.h"

namespace orvane {

// Fades the screen from opaque white to clear: seconds (0), advance (true).
class WhiteFadeIn final : public AdvanceFlagCommand {
public:
    WhiteFadeIn() : AdvanceFlagCommand(1, true) {}
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ScreenService->FadeFromTo(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), engine::Color(0.0f, 0.0f, 0.0f, 0.0f), Args.NextFloat(0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(WhiteFadeIn)

}  // namespace orvane
