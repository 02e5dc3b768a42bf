#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

#include "engine/core/Debug.h"
#include "engine/math/Color.h"

#include <string>

namespace orvane {

// Queues the script that follows the ending, then runs the ending chain in two phases: leave for
// the ending's scene, then show the ending while the screen fades in from black. The phases run
// once per command: a second run only queues the script.
class QueueFixedScript final : public ScriptCommand {
public:
    static constexpr std::string_view FixedScriptName = "Ending";
    static constexpr std::string_view LeaveLog = "QueueFixedScript: leaving for the ending scene";
    static constexpr std::string_view ShowLog = "QueueFixedScript: showing the ending";
    static constexpr float FadeSeconds = 1.0f;

    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }
    std::int32_t PanelKind() const override { return 0; }

    void Execute(PlayMode /*mode*/) override { Context->ValueService->QueueScript(FixedScriptName, true); }

    bool IsRunning() override {
        if (!IsAllDone()) return true;
        if (!leaveStarted_) {
            engine::Debug::Log(std::string(LeaveLog));
            leaveStarted_ = true;
            AddStep(Context->Service576->LeaveToFixedScene());
            return true;
        }
        if (!showStarted_) {
            engine::Debug::Log(std::string(ShowLog));
            showStarted_ = true;
            AddStep(Context->Service576->ShowEnding());
            AddStep(Context->ScreenService->FadeFromTo(engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
                                                       engine::Color(0.0f, 0.0f, 0.0f, 0.0f), FadeSeconds));
            return true;
        }
        return false;
    }

private:
    bool leaveStarted_ = false;
    bool showStarted_ = false;
};

ORVANE_REGISTER_SCRIPT_COMMAND(QueueFixedScript)

}  // namespace orvane
