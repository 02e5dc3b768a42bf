#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Refreshes the state of the HUD's chart.
class RefreshChart final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        if (Context->FlowService) Context->FlowService->RefreshChart();
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RefreshChart)

}  // namespace orvane
