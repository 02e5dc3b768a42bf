#pragma once

#include "engine/math/Vector3.h"

namespace orvane {

// Values the text tables carry from the game settings.
class TextTables {
public:
    // Growth of characters without the player tag when they are rescaled: x life, y strength, z trunk.
    // (1, 1, 1) until the settings set it.
    static engine::Vector3& GrowthMultipliers() {
        static engine::Vector3 value(1.0f, 1.0f, 1.0f);
        return value;
    }
};

}  // namespace orvane
