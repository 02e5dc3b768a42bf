#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Places the fixed effect prefab: position. A confirm press does not reach it, and skipping waits
// for it.
class PlaceEffectPrefab final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    bool HoldsFastForward() const override { return true; }
    void Execute(PlayMode /*mode*/) override {
        const engine::Vector3 position = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        if (Context->EffectService) Context->EffectService->SpawnMarkerAt(position);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlaceEffectPrefab)

}  // namespace orvane
