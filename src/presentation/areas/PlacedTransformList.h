#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace orvane {

// The transforms of the objects an area placed by id, for the scene code that looks them up.
class PlacedTransformList {
public:
    static std::vector<engine::Ref<engine::Transform>>& Items() {
        static std::vector<engine::Ref<engine::Transform>> items;
        return items;
    }
    static void Clear() { Items().clear(); }
    static void Add(const engine::Ref<engine::Transform>& transform) { Items().push_back(transform); }
};

}  // namespace orvane
