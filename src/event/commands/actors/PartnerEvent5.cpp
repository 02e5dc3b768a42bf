#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Sends event 5 to the player's partner.
class PartnerEvent5 final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    bool HoldsFastForward() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        Context->ActorService->SendPartnerEvent5();
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PartnerEvent5)

}  // namespace orvane
