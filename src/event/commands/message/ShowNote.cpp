#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/message/MessageText.h"

namespace orvane {

// Shows the note panel with a text, or the text of the key (argument 1).
class ShowNote final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string text = Args.NextString().value_or(std::string());
        const std::optional<std::string> key = Args.NextString();
        AddStep(Context->MessageService->ShowNote(MessageText::Resolve(*Context->TextResolver, key, text)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowNote)

}  // namespace orvane
