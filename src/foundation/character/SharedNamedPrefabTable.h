#pragma once

#include "foundation/character/NamedPrefabTable.h"

namespace orvane {

// The scene's shared prefab table: stores itself in GlobalGameState::NamedPrefabs when it wakes,
// replacing whatever the slot held (nothing clears the slot).
class SharedNamedPrefabTable : public NamedPrefabTable {
public:
    void Awake() override;
};

}  // namespace orvane
