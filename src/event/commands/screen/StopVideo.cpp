#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Stops the event's video.
class StopVideo final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->VideoService->Stop()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(StopVideo)

}  // namespace orvane
