#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/IEventService583.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Marks the current quest for its notice.
class MarkQuestFlag final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        if (Context->Service583) Context->Service583->RequestQuestNotice();
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(MarkQuestFlag)

}  // namespace orvane
