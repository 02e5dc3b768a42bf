#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Puts the event camera's lens shift back to the script's start at once.
class ResetCameraLensShift : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { Context->Service575->RestoreLensShift(); }
};

// The same command under the keyword other scripts use.
class CameraReset final : public ResetCameraLensShift {};

ORVANE_REGISTER_SCRIPT_COMMAND(ResetCameraLensShift)
ORVANE_REGISTER_SCRIPT_COMMAND(CameraReset)

}  // namespace orvane
