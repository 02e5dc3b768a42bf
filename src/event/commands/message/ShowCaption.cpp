#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/message/MessageText.h"

namespace orvane {

// Fades a caption in: text, seconds (0), hold seconds before it fades out again (0: it stays),
// text key.
class ShowCaption final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string text = Args.NextString().value_or(std::string());
        const float seconds = Args.NextFloat(0.0f);
        const float hold = Args.NextFloat(0.0f);
        const std::optional<std::string> key = Args.NextString();
        AddStep(Context->MessageService->ShowCaption(MessageText::Resolve(*Context->TextResolver, key, text), seconds, hold));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowCaption)

}  // namespace orvane
