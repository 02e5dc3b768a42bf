#pragma once

#include "foundation/character/NamedPrefabTable.h"

#include <cstdint>

namespace orvane {

// The scene's pickup prefabs by item id (the decimal text of the ItemData id), which the drop
// spawner instantiates. Registers itself with the item service when it starts.
class ItemPrefabTable : public NamedPrefabTable {
public:
    // The prefab of the item, or null when the table has none.
    engine::Ref<engine::GameObject> PrefabOf(int32_t itemId) const;

    void Start() override;
};

}  // namespace orvane
