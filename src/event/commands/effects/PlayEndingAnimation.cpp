#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/services/IEventService576.h"

namespace orvane {

// Plays the ending's animation once and waits for it; completing the line jumps it to its end.
class PlayEndingAnimation final : public ScriptCommand {
public:
    bool HoldsFastForward() const override { return true; }
    void Execute(PlayMode /*mode*/) override {
        if (Context->Service576) AddStep(Context->Service576->PlayEndingAnimation());
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayEndingAnimation)

}  // namespace orvane
