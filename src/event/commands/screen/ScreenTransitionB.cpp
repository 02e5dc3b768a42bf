#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Plays the field's out-transition and waits for it; neither a confirm press nor skipping cuts it short.
class ScreenTransitionB final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }

    void Execute(PlayMode /*mode*/) override { AddStep(Context->ScreenService->PlayOutTransition()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ScreenTransitionB)

}  // namespace orvane
