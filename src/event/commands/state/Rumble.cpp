#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "foundation/scripting/IEventService585.h"
#include "foundation/core/text/TextUtil.h"

#include <cmath>
#include <string>

namespace orvane {

// Rumbles the controller: high-frequency strength (0), low-frequency strength (0), seconds (0).
// Any of the three written as NaN rumbles nothing.
class Rumble final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const float high = Args.NextFloat(0.0f);
        const float low = Args.NextFloat(0.0f);
        const float seconds = Args.NextFloat(0.0f);
        for (std::ptrdiff_t i = 0; i < 3; ++i)
            if (IsNaNText(Args.Get(i))) return;
        if (std::isnan(high) || std::isnan(low) || std::isnan(seconds)) return;
        if (Context->Service585) Context->Service585->Rumble(high, low, seconds);
    }

private:
    static bool IsNaNText(const std::optional<std::string>& text) {
        return text && TextUtil::EqualsIgnoreCase(TextUtil::TrimAscii(*text), "NaN");
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(Rumble)

}  // namespace orvane
