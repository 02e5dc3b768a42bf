#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Raises or lowers a character's affection (kept within 0..100): character id, delta.
class AddAffection final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::int32_t character = Args.NextInt(0);
        const std::int32_t delta = Args.NextInt(0);
        if (Context->FlowService) Context->FlowService->AddAffection(character, delta);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AddAffection)

}  // namespace orvane
