#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Jumps to the label (argument 1) when the controlled character carries an effect of the kind
// (argument 0).
class EffectKindJump final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t kind = Args.NextInt(0);
        const std::string label = Args.NextString().value_or("");
        if (Context->ActorService->ControlledHasEffectKind(kind)) Context->ValueService->Jump(label);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(EffectKindJump)

}  // namespace orvane
