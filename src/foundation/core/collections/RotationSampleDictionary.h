#pragma once

#include "foundation/core/collections/SampleRecord.h"
#include "foundation/core/collections/SerializableDictionary.h"

#include "engine/math/Quaternion.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace orvane {

// Rotations as dictionary keys compare component by component, exactly: the quaternion's own ==
// is approximate and so cannot key a hash map. 0 and -0 are the same component, as are two NaNs.
struct QuaternionKeyEqual {
    static bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    bool operator()(const engine::Quaternion& a, const engine::Quaternion& b) const {
        return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
    }
};

struct QuaternionKeyHash {
    static std::uint32_t Bits(float f) {
        if (f == 0.0f) return 0;
        if (std::isnan(f)) return 0x7FC00000u;
        return std::bit_cast<std::uint32_t>(f);
    }
    std::size_t operator()(const engine::Quaternion& q) const {
        std::size_t h = 0;
        for (const float f : {q.x, q.y, q.z, q.w}) h = h * 31 + std::hash<std::uint32_t>()(Bits(f));
        return h;
    }
};

// Sample: a record per rotation.
class RotationSampleDictionary : public SerializableDictionary<engine::Quaternion, SampleRecord, SampleRecord,
                                                               QuaternionKeyHash, QuaternionKeyEqual> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace orvane
