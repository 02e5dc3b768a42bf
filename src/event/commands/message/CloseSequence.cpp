#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Closes the sequence screen with its closing animation, then switches the output camera back on.
class CloseSequence final : public ScriptCommand {
public:
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }

    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->CloseSequence()); }

    bool IsRunning() override {
        if (!IsAllDone()) return true;
        Context->Service575->SetOutputCameraEnabled(true);
        return false;
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(CloseSequence)

}  // namespace orvane
