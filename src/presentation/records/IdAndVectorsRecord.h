/*
 * Groups an integer id with three vectors, copied in by one constructor, so a record cannot be
 * made without giving all four.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace orvane {

// An id with three vectors.
struct IdAndVectorsRecord {
    IdAndVectorsRecord(int32_t id, const engine::Vector3& first, const engine::Vector3& second,
                       const engine::Vector3& third)
        : Id(id), First(first), Second(second), Third(third) {}

    int32_t Id;
    engine::Vector3 First;
    engine::Vector3 Second;
    engine::Vector3 Third;
};

}  // namespace orvane
