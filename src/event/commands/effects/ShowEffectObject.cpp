#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventEffectService.h"
#include "event/ScriptCommand.h"

#include <string>

namespace orvane {

// Shows a named scene object, fading it in: name, seconds (0: at once). The line does not wait for
// the fade.
class ShowEffectObject final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const float seconds = Args.NextFloat(0.0f);
        if (Context->EffectService) Context->EffectService->FadeInObject(name, seconds);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowEffectObject)

}  // namespace orvane
