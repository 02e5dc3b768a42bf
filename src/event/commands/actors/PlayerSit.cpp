#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "event/commands/PoseRules.h"

namespace orvane {

// Makes the controlled character rest: advance (false). Holds back the other player pose commands.
class PlayerSit final : public AdvanceFlagCommand, public PlayerPoseRule {
public:
    PlayerSit() : AdvanceFlagCommand(0, false) {}
    bool HoldsFastForward() const override { return true; }
    bool Blocks(const ScriptCommand& other) const override { return PlayerPoseRule::Blocks(other); }
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->SitPlayer());
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerSit)

}  // namespace orvane
