#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventEffectService.h"
#include "foundation/scripting/IScriptValueStore.h"
#include "event/ScriptCommand.h"

#include <string>

namespace orvane {

// Changes the map through the effect service and waits for the change: argument 0 is the map id
// (or, with argument 1 true, the variable that holds it), argument 2 asks for the field's
// transitions (default true). An id that is not a whole number changes nothing. Neither a confirm
// press nor skipping cuts it short.
class ChangeMap final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }
    std::int32_t PanelKind() const override { return 0; }
    void Execute(PlayMode /*mode*/) override {
        std::string id = Args.NextString().value_or("");
        if (Args.NextBool(false)) {
            std::string value;
            id = Context->Variables && Context->Variables->TryGetValue(id, value) ? value : std::string();
        }
        const bool withTransitions = Args.NextBool(true);
        if (Context->EffectService) AddStep(Context->EffectService->ChangeMap(id, withTransitions));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ChangeMap)

}  // namespace orvane
