#pragma once

#include "engine/core/MonoBehaviour.h"

#include <cstdint>

namespace orvane {

// A battle's wave flag and its progress towards the wave total.
class WaveCounter : public engine::MonoBehaviour {
public:
    bool Active = true;
    std::int32_t Progress = 0;
    std::int32_t Total = 3;

    // Progress stays.
    void Set(bool active, std::int32_t total) {
        Active = active;
        Total = total;
    }
    void Reset() {
        Active = false;
        Progress = 0;
        Total = 1;
    }
    // One wave further; true while waves remain (the progress differs from the total).
    bool Advance() { return ++Progress != Total; }
};

}  // namespace orvane
