#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/ScriptValueKeyNames.h"

#include <string>

namespace orvane {

// Writes a bound game value: key name (exact member name), value (0). A name that is no key, or a
// key without a setter, changes nothing.
class SetGameValue final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const std::int32_t value = Args.NextInt(0);
        ScriptValueKey key = ScriptValueKey::None;
        if (ScriptValueKeyNames::TryParse(name, key)) static_cast<void>(Context->Bindings().TrySet(key, value));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetGameValue)

}  // namespace orvane
