/*
 * Jumps to a label when an id passes the chosen one of four tests on Service583; id, mode and
 * label are read by position.
 */
#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/branching/LabelCallConditions.h"

#include <string>

namespace orvane {

// Calls the label on a question to the game state's id collection.
class IfIdState final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t id = Args.IntAt(0, 0);
        const auto mode = Args.EnumAt(1, IdTestMode::NotRegistered);
        const std::string label = Args.Get(2).value_or("");
        IEventService583& ids = *Context->Service583;
        // Stays false for a mode outside the four cases, so the script then goes on without a
        // jump.
        bool holds = false;
        switch (mode) {
            case IdTestMode::NotRegistered: holds = !ids.IsRegistered(id); break;
            case IdTestMode::Registered: holds = ids.IsRegistered(id); break;
            // Held and HeldAnywhere share one call and differ only in its second argument.
            case IdTestMode::Held: holds = ids.IsContainedOrSecond(id, false); break;
            case IdTestMode::HeldAnywhere: holds = ids.IsContainedOrSecond(id, true); break;
            default: break;
        }
        if (holds) AddStep(Context->ValueService->Jump(label));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(IfIdState)

}  // namespace orvane
