#pragma once
// A pickup whose ready flag is set as its prefab data would set it, registered with the item service.
#include "foundation/character/AsyncParticleController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"

#include "engine/content/JsonFile.h"
#include "engine/serialization/Serialization.h"

namespace testsupport {

inline void SetReady(const engine::Ref<orvane::AsyncParticleController>& pickup, bool ready = true) {
    engine::ReadContext context("test");
    engine::Serialization::ReadFields(*pickup, engine::Json{{"Flag", ready}}, context);
}

// Registers the pickup, ready, as the item service's first ready pickup (the item-use effect).
inline void AddReadyPickup(const engine::Ref<orvane::AsyncParticleController>& pickup) {
    SetReady(pickup);
    orvane::GlobalGameState::Items()->AddPickup(pickup);
}

}  // namespace testsupport
