#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/ChoicePayload.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace orvane {

// Shows the choices the lines before it added and jumps to the label of the one picked. Argument 0
// is the default pick counted from 1 (none without it): with 1, 2 or 3 the command holds the skip
// mode until the default is taken. The pick enters the backlog as the player's line.
class Choice final : public ScriptCommand {
public:
    // The speaker id of the player's lines (also its key in the fixed name table).
    static constexpr std::string_view PlayerSpeakerId = "Player";
    static constexpr std::string_view PickedLog = "Choice: picked label ";

    bool CanAdvance() const override { return false; }
    bool HoldsFastForward() const override { return defaultGiven_; }
    std::int32_t PanelKind() const override { return 0; }
    bool OffersChoice() const override { return true; }

    void Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
              std::shared_ptr<EventScriptContext> context) override {
        ScriptCommand::Init(scriptName, lineIndex, line, std::move(context));
        const std::int32_t pick = Args.IntAt(0, 0);
        defaultGiven_ = pick >= 1 && pick <= 3;
    }

    void Execute(PlayMode /*mode*/) override {
        resolved_ = false;
        // A pick of an earlier run would otherwise reach the backlog again when this run starts.
        answer_ = {};
        const std::int64_t defaultIndex = static_cast<std::int64_t>(Args.IntAt(0, 0)) - 1;
        choiceStep_ = Context->MessageService->ShowChoices(
            static_cast<std::int32_t>(std::max<std::int64_t>(defaultIndex, std::numeric_limits<std::int32_t>::min())));
        AddStep(choiceStep_);
    }

    bool IsRunning() override {
        if (!IsAllDone()) return true;
        if (resolved_) return false;
        resolved_ = true;
        if (choiceStep_) answer_ = choiceStep_->Result;
        engine::Debug::Log(std::string(PickedLog) + (answer_.Label ? *answer_.Label : std::string("null")));
        if (!answer_.Label || answer_.Label->empty()) return false;
        AddStep(Context->ValueService->Jump(*answer_.Label));
        RemoveStep(choiceStep_);
        choiceStep_.reset();
        return true;
    }

    bool TryGetBacklogEntry(BacklogRequest& entry) override {
        if (!answer_.Request) {
            entry = BacklogRequest();
            return false;
        }
        const std::string id(PlayerSpeakerId);
        entry = BacklogRequest(ScriptName, Context->TextResolver->GetFromFixedTable1(id, id), id, true,
                               answer_.Request->MessageText, answer_.Request->MessageKey);
        return true;
    }

private:
    bool defaultGiven_ = false;
    std::shared_ptr<StepHandle<ChoicePayload>> choiceStep_;
    bool resolved_ = false;
    ChoicePayload answer_;
};

ORVANE_REGISTER_SCRIPT_COMMAND(Choice)

}  // namespace orvane
