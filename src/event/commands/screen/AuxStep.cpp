#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Hands a text, a second text and a number (-11) to the auxiliary service.
class AuxStep final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string first = Args.Get(0).value_or(std::string());
        const std::string second = Args.Get(2).value_or(std::string());
        AddStep(Context->Service246->Step(first, second, Args.FloatAt(1, -11.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(AuxStep)

}  // namespace orvane
