/*
 * Publishes the table globally as it wakes.
 */
#include "foundation/character/SharedNamedPrefabTable.h"

#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

// If several tables wake, the last one holds the slot.
void SharedNamedPrefabTable::Awake() { GlobalGameState::SetNamedPrefabs(engine::Ref<SharedNamedPrefabTable>(this)); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SharedNamedPrefabTable, SharedNamedPrefabTable)
