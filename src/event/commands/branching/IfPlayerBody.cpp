/*
 * Boils six arguments down to one yes or no about the controlled character and adds the jump step
 * on yes.
 */
#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/branching/LabelCallConditions.h"

#include <string>

namespace orvane {

// Calls the label on a test of the player's body; without checkValue, when the player has none.
class IfPlayerBody final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        // The Next calls take arguments in order, so all six are read even when the test needs
        // one; skipping one would shift the label.
        const bool checkValue = Args.NextBool(false);
        const auto test = Args.NextEnum(PlayerBodyTest::BodyValue);
        const std::int64_t bodyId = Args.NextLong(0);
        const std::int32_t value = Args.NextInt(0);
        const auto kind = Args.NextEnum(MapEntityKind::Character);
        const std::string label = Args.NextString().value_or("");
        IEventActorService& actors = *Context->ActorService;
        bool holds = false;
        if (!checkValue) {
            holds = !actors.HasControlledCharacter();
        } else if (test == PlayerBodyTest::BodyValue) {
            // A negative value accepts any controlled character: -1 matches whenever there is one,
            // while 0 is still compared.
            holds = value < 0 ? actors.HasControlledCharacter() : actors.ControlledNumberIs(value);
        } else if (test == PlayerBodyTest::BodyId) {
            // The cut-off here is 1, so the default id 0 also accepts any controlled character.
            holds = bodyId < 1 ? actors.HasControlledCharacter() : actors.ControlledIdIs(bodyId);
        } else if (test == PlayerBodyTest::BodyKind) {
            holds = actors.ControlledEntityKindIs(static_cast<std::int32_t>(kind));
        }
        if (holds) AddStep(Context->ValueService->Jump(label));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(IfPlayerBody)

}  // namespace orvane
