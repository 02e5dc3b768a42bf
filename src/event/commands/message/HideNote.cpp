/*
 * Registers a script command that hides the note panel through a step of the message service.
 */
#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

class HideNote final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override { AddStep(Context->MessageService->HideNote()); }
};

ORVANE_REGISTER_SCRIPT_COMMAND(HideNote)

}  // namespace orvane
