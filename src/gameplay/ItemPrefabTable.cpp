/*
 * Finds pickup prefabs by item id and makes the table known to the global item service, if there
 * is one, when the scene object starts.
 */
#include "gameplay/ItemPrefabTable.h"

#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"

#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

engine::Ref<engine::GameObject> ItemPrefabTable::PrefabOf(int32_t itemId) const { return Find(std::to_string(itemId)); }

void ItemPrefabTable::Start() {
    if (const auto items = GlobalGameState::Items()) items->RegisterItemPrefabs(engine::Ref<ItemPrefabTable>(this));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ItemPrefabTable, ItemPrefabTable)
