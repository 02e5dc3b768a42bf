#pragma once

#include "field/stage/ICounterSource.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>

namespace orvane {

// The scene's counter object: one int bit set, which event scripts add bits to.
class FieldCounter : public engine::MonoBehaviour, public ICounterSource {
public:
    int32_t Bits = 0;

    std::int32_t LearnedSkillMask() const override { return Bits; }
    // ORs the bits in when they are not all set already; answers the part that was set before.
    int32_t SetBits(int32_t bits) {
        const int32_t before = Bits & bits;
        if (before != bits) Bits |= bits;
        return before;
    }
};

}  // namespace orvane
