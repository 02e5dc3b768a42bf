#pragma once

#include <cstdint>

namespace orvane {

// How a HighlightTrigger notices the pointer or other bodies.
enum class TriggerMode : int32_t {
    PointerMessages = 0,  // the engine's mouse messages on the object's colliders
    Raycast = 1,          // its own pick loop, once per frame
    TriggerVolume = 2,    // bodies entering and leaving its trigger colliders
};

}  // namespace orvane
