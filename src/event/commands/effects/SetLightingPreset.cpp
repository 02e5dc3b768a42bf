#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventEffectService.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Switches the scene's lighting switches to a preset: 0 the first, 1 the second (others change
// nothing).
class SetLightingPreset final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t preset = Args.NextInt(0);
        if (Context->EffectService) Context->EffectService->SetLightingState(preset);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetLightingPreset)

}  // namespace orvane
