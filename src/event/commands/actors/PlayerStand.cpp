#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "event/commands/PoseRules.h"

namespace orvane {

// Makes the controlled character stand: advance (false). Holds back the other player pose commands.
class PlayerStand final : public AdvanceFlagCommand, public PlayerPoseRule {
public:
    PlayerStand() : AdvanceFlagCommand(0, false) {}
    bool HoldsFastForward() const override { return true; }
    bool Blocks(const ScriptCommand& other) const override { return PlayerPoseRule::Blocks(other); }
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->StandPlayer());
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerStand)

}  // namespace orvane
