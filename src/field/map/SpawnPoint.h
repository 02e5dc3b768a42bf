#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// A point of a field scene: an exit to another map or an arrival point from one. So far the scene
// data the area bounds list; the trigger area and its conditions join with the map code.
class SpawnPoint : public engine::MonoBehaviour {
public:
    // 0 walk-out exit, 1 confirmed exit, 2 arrival point.
    int32_t Kind = 0;
    static constexpr int32_t ArrivalKind = 2;
    // The other map: where an exit leads, or where arrivals come from.
    int32_t Id = 0;

    static void DescribeFields(engine::Fields<SpawnPoint>& f) { f("Kind", &SpawnPoint::Kind)("Id", &SpawnPoint::Id); }
};

}  // namespace orvane
