#pragma once

#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"

#include <cstdint>
#include <vector>

namespace orvane {

// The item and item-effect rows that item use, food and meal code read, through the scene's cache
// (held by the battle tables).
class IEffectTableLookup {
public:
    virtual ~IEffectTableLookup() = default;

    // The item's row; an id without a row is an error naming it.
    virtual ItemData GetItemRow(int32_t itemId) = 0;
    // The effect row; an id without a row is an error naming it.
    virtual ItemEffectData GetEffectRow(int32_t id) = 0;
    // Every effect row of the group, in table order; built on the first request of a group (also
    // an empty one) and the same list on every later one.
    virtual const std::vector<ItemEffectData>& GetEffectRows(int32_t groupId) = 0;
};

}  // namespace orvane
