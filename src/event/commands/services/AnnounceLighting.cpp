#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Tells the scene's lighting listeners the lighting state: state (a number).
class AnnounceLighting final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t state = Args.NextInt(0);
        if (Context->EffectService) AddStep(Context->EffectService->Notify(state));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AnnounceLighting)

}  // namespace orvane
