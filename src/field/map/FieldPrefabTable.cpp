/*
 * Publishes the table in GlobalGameState as it wakes, so other code can reach it from there.
 */
#include "field/map/FieldPrefabTable.h"

#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void FieldPrefabTable::Awake() { GlobalGameState::SetFieldComponent(engine::Ref<FieldPrefabTable>(this)); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldPrefabTable, FieldPrefabTable)
