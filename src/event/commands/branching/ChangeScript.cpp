#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IScriptValueStore.h"
#include "event/ScriptCommand.h"

#include <optional>
#include <string>

namespace orvane {

// Ends the running script and queues another: argument 0 names it (or, with argument 2 true, the
// variable that holds its name), argument 1 forces it (default true). A script that does not load
// queues nothing, so the running one ends without a successor.
class ChangeScript final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        std::optional<std::string> name = Args.NextString();
        const bool force = Args.NextBool(true);
        const bool fromVariable = Args.NextBool(false);
        auto& values = *Context->ValueService;
        values.EndScript(false);
        if (fromVariable) {
            std::string value;
            const bool found = name && Context->Variables && Context->Variables->TryGetValue(*name, value);
            name = found ? std::optional<std::string>(value) : std::nullopt;
        }
        values.QueueScript(name.value_or(""), force);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ChangeScript)

}  // namespace orvane
