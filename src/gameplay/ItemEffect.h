#pragma once

#include "masterdata/tables/ItemEffectData.h"

#include <cstdint>

namespace orvane {

// The handler of one effect kind: applies an effect row for the item or food of the id.
class ItemEffect {
public:
    virtual ~ItemEffect() = default;
    virtual void Apply(int32_t id, const ItemEffectData& row) = 0;
};

}  // namespace orvane
