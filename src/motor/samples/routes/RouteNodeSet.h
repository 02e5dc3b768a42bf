#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

class RouteLoop;

// The nodes of a route, in order, and the route that drew them last.
class RouteNodeSet {
public:
    RouteLoop* Owner = nullptr;  // set by the route each time it draws its gizmos
    std::vector<engine::Ref<engine::Transform>> Nodes;

    static void DescribeFields(engine::Fields<RouteNodeSet>& f) { f("Nodes", &RouteNodeSet::Nodes); }
};

}  // namespace orvane
