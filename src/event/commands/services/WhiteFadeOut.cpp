#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "engine/math/Color.h"

namespace orvane {

// Fades the screen to opaque white: seconds (0), advance (true).
class WhiteFadeOut final : public AdvanceFlagCommand {
public:
    WhiteFadeOut() : AdvanceFlagCommand(1, true) {}
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ScreenService->FadeFromTo(engine::Color(1.0f, 1.0f, 1.0f, 0.0f), engine::Color(1.0f, 1.0f, 1.0f, 1.0f), Args.NextFloat(0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(WhiteFadeOut)

}  // namespace orvane
