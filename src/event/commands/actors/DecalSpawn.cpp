#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

namespace orvane {

// Spawns a ground decal at the position: x, y, z (0).
class DecalSpawn final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        Context->ActorService->SpawnDecal(Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f)));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(DecalSpawn)

}  // namespace orvane
