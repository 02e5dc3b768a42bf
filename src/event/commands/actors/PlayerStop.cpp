#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/PoseRules.h"

namespace orvane {

// Stops the controlled character and waits until it stands idle or rests. A running player pose
//  command holds it back; it holds back none.
class PlayerStop final : public ScriptCommand, public PlayerPoseRule {
public:
    bool HoldsFastForward() const override { return true; }
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->StopPlayer());
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerStop)

}  // namespace orvane
