#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Shows a tutorial's pages until the player closes them: tutorial id (0), force (false: a tutorial
// seen before is not shown again).
class ShowTutorial final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }
    std::int32_t PanelKind() const override { return 0; }

    void Execute(PlayMode /*mode*/) override {
        const std::int32_t id = Args.NextInt(0);
        AddStep(Context->MessageService->ShowTutorial(id, Args.NextBool(false)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowTutorial)

}  // namespace orvane
