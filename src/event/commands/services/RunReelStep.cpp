#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Starts the reel game with the table key once the HUD's sequence has played, and waits for it:
// table key.
class RunReelStep final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t key = Args.NextInt(0);
        AddStep(Context->Service577->StartReelGame(key));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(RunReelStep)

}  // namespace orvane
