#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The marker every dropped pickup carries; the drop spawner adds it when the prefab has none and
// clears its flag.
class PickupMarker : public engine::MonoBehaviour {
public:
    bool Flag = false;

    static void DescribeFields(engine::Fields<PickupMarker>& f) { f("Flag", &PickupMarker::Flag); }
};

}  // namespace orvane
