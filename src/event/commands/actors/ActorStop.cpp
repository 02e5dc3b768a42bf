#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/PoseRules.h"

namespace orvane {

// Stops the named actor and waits until it stands idle or rests: name, flag (false; a kind-A actor's
//  behaviour is off while the step runs when set).
class ActorStop final : public ScriptCommand, public SameActorRule {
public:
    bool HoldsFastForward() const override { return true; }
    bool Blocks(const ScriptCommand& other) const override { return SameActorRule::Blocks(*this, other); }
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        AddStep(Context->ActorService->StopActor(name, Args.NextBool(false)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorStop)

}  // namespace orvane
