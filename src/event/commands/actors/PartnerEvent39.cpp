#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Sends event 39 to the player's partner.
class PartnerEvent39 final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    bool HoldsFastForward() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        Context->ActorService->SendPartnerEvent39();
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PartnerEvent39)

}  // namespace orvane
