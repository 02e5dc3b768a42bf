#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/ScriptValueKeyNames.h"

#include <string>

namespace orvane {

// Reads a bound game value (its getter runs) and drops it: key name.
class PeekGameValue final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        ScriptValueKey key = ScriptValueKey::None;
        std::int32_t value = 0;
        if (ScriptValueKeyNames::TryParse(name, key)) static_cast<void>(Context->Bindings().TryGet(key, value, -1));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PeekGameValue)

}  // namespace orvane
