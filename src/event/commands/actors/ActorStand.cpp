/*
 * Turns a script line into a stand step on the actor service, with the same-actor rule deciding
 * which other commands it holds back.
 */
#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "event/commands/PoseRules.h"

namespace orvane {

// Makes the named actor stand: name, advance (false).
class ActorStand final : public AdvanceFlagCommand, public SameActorRule {
public:
    // The advance flag sits at argument 1, behind the name read in Execute.
    ActorStand() : AdvanceFlagCommand(1, false) {}
    bool HoldsFastForward() const override { return true; }
    bool Blocks(const ScriptCommand& other) const override { return SameActorRule::Blocks(*this, other); }
    void Execute(PlayMode /*mode*/) override {
        AddStep(Context->ActorService->StandActor(Args.NextString().value_or(std::string())));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorStand)

}  // namespace orvane
