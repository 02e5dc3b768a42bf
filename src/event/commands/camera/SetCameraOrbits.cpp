#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "engine/core/Debug.h"

namespace orvane {

// Sets the heights of the field camera's two orbits at once: first (0), second (0).
class SetCameraOrbits final : public ScriptCommand {
public:
    static constexpr std::string_view OrbitsLog = "SetCameraOrbits: ";

    void Execute(PlayMode /*mode*/) override {
        const float first = Args.NextFloat(0.0f);
        const float second = Args.NextFloat(0.0f);
        engine::Debug::LogFormat("{}{} {}", OrbitsLog, first, second);
        Context->Service575->SetPathPoints(first, second);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SetCameraOrbits)

}  // namespace orvane
