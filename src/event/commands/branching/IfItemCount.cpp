#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/branching/LabelCallConditions.h"

#include <string>

namespace orvane {

// Calls the label when the player's count of the item (the wallet for money) compares with the count.
class IfItemCount final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t item = Args.NextInt(0);
        const std::int32_t count = Args.NextInt(0);
        const auto comparison = Args.NextEnum(ItemCountComparison::Equal);
        const std::string label = Args.NextString().value_or("");
        if (Context->Service579->CompareHeld(item, count, static_cast<std::int32_t>(comparison)))
            AddStep(Context->ValueService->Jump(label));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(IfItemCount)

}  // namespace orvane
