/*
 * Asks the scene's decal spawner for an immediate mark at this object's position, once on start
 * and again whenever the Spawn message is called by name.
 */
#include "gameplay/presentation/DecalAt.h"

#include "gameplay/presentation/DecalSpawner.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void DecalAt::Spawn() {
    // Kind 1: shown at once.
    if (const engine::Ref<DecalSpawner> spawner = GlobalGameState::Decals()) spawner->Spawn(transform()->position(), true);
}

void DecalAt::RegisterMessages(engine::MessageTable<DecalAt>& m) { m.Add("Spawn", &DecalAt::Spawn); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DecalAt, DecalAt)
