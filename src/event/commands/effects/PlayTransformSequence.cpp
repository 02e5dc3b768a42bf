#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventEffectService.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Plays the scene's transform sequence and waits for it: sequence number (0), flag (false).
class PlayTransformSequence final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t number = Args.NextInt(0);
        const bool flag = Args.NextBool(false);
        if (Context->EffectService) AddStep(Context->EffectService->PlayTransformSequence(number, flag));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayTransformSequence)

}  // namespace orvane
