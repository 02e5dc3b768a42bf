#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/PanelModeNames.h"

namespace orvane {

// Sets the mode panel when its line starts: argument 0 is a mode name (exact letter case) or a
// number; anything else keeps the panel as it is. Does nothing itself.
class SetPanelMode final : public ScriptCommand {
public:
    std::int32_t PanelKind() const override { return mode_; }
    void Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
              std::shared_ptr<EventScriptContext> context) override {
        ScriptCommand::Init(scriptName, lineIndex, line, std::move(context));
        mode_ = static_cast<std::int32_t>(Args.EnumAt(0, static_cast<ModePanelMode>(mode_)));
    }
    void Execute(PlayMode /*mode*/) override {}

private:
    std::int32_t mode_ = KeepPanel;
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetPanelMode)

}  // namespace orvane
