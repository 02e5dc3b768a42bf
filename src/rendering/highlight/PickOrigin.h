#pragma once

#include <cstdint>

namespace orvane {

// Where a pick ray starts on screen. Any value other than Pointer acts as ScreenCentre.
enum class PickOrigin : int32_t {
    Pointer = 0,       // the pointer, or the first touch
    ScreenCentre = 1,  // the centre of the pick camera's pixel rectangle
};

}  // namespace orvane
