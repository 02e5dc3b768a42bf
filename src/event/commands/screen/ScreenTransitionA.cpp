#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Plays the field's in-transition and waits for it; neither a confirm press nor skipping cuts it short.
class ScreenTransitionA final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }

    void Execute(PlayMode /*mode*/) override { AddStep(Context->ScreenService->PlayInTransition()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ScreenTransitionA)

}  // namespace orvane
