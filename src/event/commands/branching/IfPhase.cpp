#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/branching/LabelCallConditions.h"

#include <string>

namespace orvane {

// Calls the label when the day phase is the given one.
class IfPhase final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t phase = Args.NextInt(0);
        const std::string label = Args.NextString().value_or("");
        if (Context->EffectService->IsMapVariant(phase)) AddStep(Context->ValueService->Jump(label));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(IfPhase)

}  // namespace orvane
