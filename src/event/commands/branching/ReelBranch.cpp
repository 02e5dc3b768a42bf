#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/services/IReelGame.h"
#include "event/services/ReelGamePhase.h"

#include "engine/core/Debug.h"

#include <string>

namespace orvane {

// Sends a phase event to the reel minigame and waits until the game shows that phase (argument 3).
// Unless argument 0 (no-wait) is set, it then waits for the game's answer and jumps to label 1 on
// yes, label 2 on no; the exit phase ends it without an answer.
class ReelBranch final : public ScriptCommand {
public:
    static constexpr std::string_view NoGameLog = "ReelBranch: no reel game is registered; ended in ";

    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }

    void Execute(PlayMode /*mode*/) override {
        waiting_ = !Args.NextBool(false);
        phase_ = Args.EnumAt(3, ReelGamePhase::None);
        warned_ = false;
        Context->Service577->SendReelEvent(phase_);
    }

    bool IsRunning() override {
        const engine::Ref<IReelGame> game = IReelGame::Current();
        if (!game) {
            if (!warned_) engine::Debug::LogWarning(std::string(NoGameLog) + ScriptName + " " + ToString());
            warned_ = true;
            return false;
        }
        if (game->Mode() != static_cast<std::int32_t>(phase_)) return true;
        if (!waiting_ || game->Mode() == static_cast<std::int32_t>(ReelGamePhase::Exit)) return false;
        if (game->TakeAnswer(true)) {
            Answer(1);
            return false;
        }
        if (!game->TakeAnswer(false)) return true;
        Answer(2);
        return false;
    }

private:
    void Answer(std::ptrdiff_t labelArgument) {
        AddStep(Context->ValueService->Jump(Args.Get(labelArgument).value_or("")));
        waiting_ = false;
    }

    bool waiting_ = true;
    ReelGamePhase phase_ = ReelGamePhase::None;
    bool warned_ = false;
};

ORVANE_REGISTER_SCRIPT_COMMAND(ReelBranch)

}  // namespace orvane
