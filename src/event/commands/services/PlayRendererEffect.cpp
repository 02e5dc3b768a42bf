#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Places a keyed effect object and fades it in, without waiting for the fade: effect name, position,
// rotation, scale (1, 1, 1), key, fade seconds. A confirm press does not reach it, and skipping waits
// for it.
class PlayRendererEffect final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    bool HoldsFastForward() const override { return true; }
    void Execute(PlayMode /*mode*/) override {
        const std::string effect = Args.NextString().value_or(std::string());
        const engine::Vector3 position = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        const engine::Vector3 rotation = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        const engine::Vector3 scale = Args.NextVector3(engine::Vector3(1.0f, 1.0f, 1.0f));
        const std::string key = Args.NextString().value_or(std::string());
        const float seconds = Args.NextFloat(0.0f);
        if (Context->EffectService) Context->EffectService->SpawnEffect(effect, position, rotation, scale, key, seconds);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayRendererEffect)

}  // namespace orvane
