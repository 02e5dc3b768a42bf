#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Refills the HP of the player's active body.
class RestoreBodyHp final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->ActorService->RestoreActiveBodyHp();
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RestoreBodyHp)

}  // namespace orvane
