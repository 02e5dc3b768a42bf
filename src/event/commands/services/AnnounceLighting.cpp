#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "field/area/LightingState.h"

namespace orvane {

// Tells the scene's lighting listeners the lighting state: state (name or number).
class AnnounceLighting final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const auto state = static_cast<std::int32_t>(Args.NextEnum(LightingState::First));
        if (Context->EffectService) AddStep(Context->EffectService->Notify(state));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AnnounceLighting)

}  // namespace orvane
