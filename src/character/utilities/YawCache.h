#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <array>
#include <bit>
#include <cstdint>

namespace orvane {

// The y Euler angle of a rotation (degrees in [0, 360)), worked out again only when the rotation
// differs bit for bit from the one last asked about. It is keyed on the rotation itself, so it
// cannot go stale: a rotation written through any path (the transform, its parent, the physics)
// or the rotation of another transform is a new key.
class YawCache {
public:
    float Of(const engine::Quaternion& rotation) {
        const Key key{std::bit_cast<uint32_t>(rotation.x), std::bit_cast<uint32_t>(rotation.y),
                      std::bit_cast<uint32_t>(rotation.z), std::bit_cast<uint32_t>(rotation.w)};
        if (!valid_ || key != key_) {
            key_ = key;
            yaw_ = rotation.eulerAngles().y;
            valid_ = true;
        }
        return yaw_;
    }
    // The world rotation's yaw.
    float Of(const engine::Transform& transform) { return Of(transform.rotation()); }

private:
    using Key = std::array<uint32_t, 4>;
    Key key_{};
    float yaw_ = 0.0f;
    bool valid_ = false;
};

}  // namespace orvane
