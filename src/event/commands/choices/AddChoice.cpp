#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/choices/ChoiceMarkMode.h"
#include "event/player/EventScriptPlayer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace orvane {

// Adds one option to the message window's choice panel for the choice command that follows:
// fallback text, label called when it is picked, condition (blank: always offered), string-table
// key of its text, mark mode, then for a mode other than None the required flag names (a count and
// the names) and the excluded ones (a count and the names). The option's backlog request reaches
// the backlog only once it is picked.
class AddChoice final : public ScriptCommand {
public:
    IEventMessageService::ChoiceFlagList RequiredFlags;
    IEventMessageService::ChoiceFlagList ExcludedFlags;

    void Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
              std::shared_ptr<EventScriptContext> context) override {
        ScriptCommand::Init(scriptName, lineIndex, line, std::move(context));
        if (Args.EnumAt(4, ChoiceMarkMode::None) == ChoiceMarkMode::None) return;
        const std::int64_t required = Args.IntAt(5, 0);
        RequiredFlags = Names(6, required);
        const std::int64_t excluded = Args.IntAt(static_cast<std::ptrdiff_t>(6 + Count(required)), 0);
        ExcludedFlags = Names(7 + Count(required), excluded);
    }

    void Execute(PlayMode /*mode*/) override {
        const std::string fallback = Args.NextString().value_or(std::string());
        const std::string label = Args.NextString().value_or(std::string());
        const std::string condition = Args.NextString().value_or(std::string());
        const std::optional<std::string> key = Args.NextString();
        const ChoiceMarkMode mode = Args.NextEnum(ChoiceMarkMode::None);
        const std::string text = Context->TextResolver->Get(key.value_or(std::string()), fallback);
        const BacklogRequest request(ScriptName, std::nullopt, std::nullopt, false, text, key);
        const auto& window = Context->MessageService;
        switch (mode) {
            case ChoiceMarkMode::Mark1:
                window->AddChoiceTag1(text, condition, RequiredFlags, ExcludedFlags, label, request);
                break;
            case ChoiceMarkMode::Mark2:
                window->AddChoiceTag2(text, condition, RequiredFlags, ExcludedFlags, label, request);
                break;
            default: window->AddChoice(text, condition, label, request); break;
        }
    }

    // Whether the current script has the label the option calls (a warning when not).
    bool AuxFlag() const override {
        const std::string label = Args.Get(1).value_or(std::string());
        return EventScriptPlayer::HasInstance() && EventScriptPlayer::Instance()->HasLabel(label, true);
    }

private:
    // A negative count reads as none.
    static std::int64_t Count(std::int64_t count) { return std::max<std::int64_t>(count, 0); }

    // The count names from the index; past the end of the line a name is absent. The list never
    // grows longer than the line: every name beyond it would be absent too.
    std::vector<std::optional<std::string>> Names(std::int64_t from, std::int64_t count) const {
        const std::int64_t length = std::min<std::int64_t>(Count(count), static_cast<std::int64_t>(Args.Count()));
        std::vector<std::optional<std::string>> names;
        names.reserve(static_cast<std::size_t>(length));
        for (std::int64_t i = 0; i < length; ++i) names.push_back(Args.Get(static_cast<std::ptrdiff_t>(from + i)));
        return names;
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AddChoice)

}  // namespace orvane
