#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/ScriptValueKeyNames.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvane {

// Adds an amount to a named game value: value name (the raw first argument), amount. A name that is
// no game value, or a value without a binding, changes nothing; the sum stops at the int range.
class AddGameValue final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        ScriptValueKey key{};
        if (!ScriptValueKeyNames::TryParse(Args.Get(0).value_or(std::string()), key)) return;
        std::int32_t current = 0;
        if (!Context->Bindings().TryGet(key, current, 0)) return;
        const std::int64_t sum = std::int64_t{current} + Args.IntAt(1, 0);
        Context->Bindings().TrySet(key, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                            sum, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max())));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AddGameValue)

}  // namespace orvane
