#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Puts the controlled character into a hit reaction: front (true).
class PlayerHitReaction final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->HitReactPlayer(Args.NextBool(true)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerHitReaction)

}  // namespace orvane
