#pragma once

#include "foundation/character/NamedPrefabTable.h"

namespace orvane {

// The field scene's second name-to-prefab table: the table spawner's local table. Stores itself in
// GlobalGameState::FieldComponent when it wakes, replacing whatever the slot held.
class FieldPrefabTable : public NamedPrefabTable {
public:
    void Awake() override;
};

}  // namespace orvane
